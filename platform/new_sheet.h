#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::workbook {

// How a cell of a new workbook shows; the default is the sheet's plain look.
struct CellLook {
    bool bold = false;
    bool wrapped = false;
    std::string number_format; // a spreadsheet format code; empty for the general format

    auto operator<=>(const CellLook&) const = default;
};

struct NewCell {
    std::uint32_t row = 0; // from 0
    std::uint16_t column = 0;
    std::variant<double, std::string> value; // a number, or UTF-8 text
    CellLook look;
};

// Cells merged into one, both corners included: the first cell's value shows across them.
struct CellRange {
    std::uint32_t first_row = 0, last_row = 0;
    std::uint16_t first_column = 0, last_column = 0;
    bool operator==(const CellRange&) const = default;
};

// One sheet of a new workbook, with everything on it.
struct NewSheet {
    std::string name;
    bool right_to_left = false;
    std::vector<double> column_widths; // characters, from column A
    std::vector<NewCell> cells;
    std::vector<CellRange> merged = {};
};

} // namespace platform::workbook
