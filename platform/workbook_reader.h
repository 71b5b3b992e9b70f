#pragma once

#include "platform/workbook_package.h"

#include <QString>
#include <cstddef>
#include <vector>

namespace platform::workbook {

// The most rows a sheet may hold for the batch to read or mark it.
inline constexpr int max_sheet_rows = 1'000'000;
// The last row number a sheet can have.
inline constexpr int max_sheet_row_number = 1'048'576;

// A non-empty cell and its column, counted from 0 (column A).
struct Cell {
    std::size_t column = 0;
    QString text;
};

// One row that holds at least one non-empty cell, with the sheet row it came from (from 1).
// Only the cells present are kept: a row whose one cell lies in the last column stays small.
struct Row {
    int sheet_row = 0;
    std::vector<Cell> cells; // left to right

    // The text of the cell in `column` (from 0), empty where the row has none.
    QString text(std::size_t column) const;
    // The number of columns up to the last non-empty cell.
    std::size_t width() const { return cells.empty() ? 0 : cells.back().column + 1; }
};

struct Sheet {
    std::vector<Row> rows;        // in sheet order; blank rows are left out
    std::size_t column_count = 0; // the width of the widest row
};

// The first sheet in workbook order, each cell as the text a user sees typed in it: shared and
// inline strings as they are, whole numbers without a decimal part, other numbers in their
// shortest exact form, dates as YYYY-MM-DD, booleans as TRUE/FALSE, formulas by their result.
// Throws WorkbookError for a file that is not a workbook, a damaged one, or one past the limits.
Sheet read_first_sheet(const QString& path);
// The same from a package already read.
Sheet read_first_sheet(const Package& package);

} // namespace platform::workbook
