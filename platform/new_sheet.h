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

// One sheet of a new workbook, with everything on it.
struct NewSheet {
    std::string name;
    bool right_to_left = false;
    std::vector<double> column_widths; // characters, from column A
    std::vector<NewCell> cells;
};

} // namespace platform::workbook
