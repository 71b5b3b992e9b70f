#pragma once

#include "tables/engine/number_form.h"
#include "tables/engine/table.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace tables {

// Writes one sheet per table, "Table 1", "Table 2", ...: row 1 holds the column numbers
// 0, 1, 2, ..., the table follows from row 2, column A holds its first column, and cells
// without text stay empty. A cell that reads as a number is written as one, in a format that
// shows it as it was written. The column-number row is bold, each column fits its longest
// line (at most 60 characters), and cells holding line breaks wrap. A table mostly in a
// right-to-left script gets a sheet that runs from right to left. A spanning cell is merged
// with the cells it covers (null in the table), so the sheet shows the table's shape. The
// workbook replaces `path`
// atomically; throws std::runtime_error with a description on failure.
void write_table_workbook(const QString& path, const std::vector<engine::Table>& tables);

// The number a cell's text reads as ("12", "-3.5", "1,204.50", "(31,874)", "2.5%", "$51.24"),
// or nothing. Texts a spreadsheet would spoil stay text: leading zeros ("007") and more than
// 15 digits.
std::optional<engine::NumberForm> as_number(const std::string& text);

} // namespace tables
