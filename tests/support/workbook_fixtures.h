#pragma once

#include "platform/workbook_reader.h"

#include <QString>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Real .xlsx workbooks for tests and benchmarks, built with libxlsxwriter, and ways to look
// into a saved package again.
namespace fixtures {

struct Date {
    int year;
    int month;
    int day;
};
struct Formula {
    std::string formula;
    double result;
};
// A cell: blank, text, number, boolean, date (shown as yyyy-mm-dd) or a formula with its result.
using CellValue = std::variant<std::monostate, std::string, double, bool, Date, Formula>;
// Sheet rows from row 1; an empty row is left blank.
using SheetRows = std::vector<std::vector<CellValue>>;

struct SheetFixture {
    std::string name;
    SheetRows rows;
    bool yellow_column_a = false; // column A bold on a solid yellow fill, headers included
};

struct WorkbookOptions {
    std::vector<SheetFixture> sheets;
    std::size_t active_sheet = 0;
    bool chart = false;             // a column chart on the first sheet
    bool chart_sheet_first = false; // a chart sheet (of the first sheet's data) before the sheets
    bool comment = false;           // a comment on cell C1 of the first sheet
    bool inline_strings = false;    // constant-memory mode, which writes strings inline
};

void write_workbook(const QString& path, const WorkbookOptions& options);

// A row's texts column by column, blanks included, up to its last cell.
std::vector<QString> row_texts(const platform::workbook::Row& row);

// One sheet: a header row, then one row per (name, password).
void write_batch_workbook(const QString& path,
                          const std::vector<std::pair<std::string, std::string>>& rows);

// A copy of the workbook `from` at `to` with the part `name` replaced or added.
void write_with_part(const QString& from, const QString& to, const std::string& name,
                     const std::string& bytes);

// A package holding `parts` in the order given, each deflated.
void write_package(const QString& path,
                   const std::vector<std::pair<std::string, std::string>>& parts);

// Every part of a package by name, inflated.
std::map<std::string, std::string> workbook_parts(const QString& path);

// How a cell of a sheet part is filled, read back through its cell format.
struct CellFill {
    std::string pattern;
    std::string foreground;
    std::string background;
    bool operator==(const CellFill&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const CellFill& fill) {
        return out << fill.pattern << " " << fill.foreground << "/" << fill.background;
    }
};
CellFill cell_fill(const QString& path, const std::string& sheet_part, const std::string& cell);

// The attributes of the cell's format other than its fill, and the cell's value (its type and
// children), so a test can see that marking changed nothing but the fill.
std::map<std::string, std::string> cell_format_without_fill(const QString& path,
                                                            const std::string& sheet_part,
                                                            const std::string& cell);
std::string cell_value(const QString& path, const std::string& sheet_part, const std::string& cell);

} // namespace fixtures
