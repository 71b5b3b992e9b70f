#pragma once

#include <QString>
#include <string>
#include <vector>

// Reads back a workbook the tab wrote: each sheet's name and cells, as the file holds them.
namespace tables_test {

struct SheetCell {
    std::string text; // a number as written, or the string
    bool number = false;
    bool operator==(const SheetCell&) const = default;
};

// How a cell is shown: its font, its alignment and its number format ("" for the general one).
struct CellLook {
    bool bold = false;
    bool wrapped = false;
    std::string number_format = {};
    bool operator==(const CellLook&) const = default;
};

struct Sheet {
    std::string name;
    std::vector<std::vector<SheetCell>> rows; // from row 1, column A; missing cells are empty
    std::vector<std::vector<CellLook>> looks; // alongside rows
    std::vector<double> widths; // per column from A, as the file stores them; 0 when not set
    bool right_to_left = false;
    std::vector<std::string> merged = {}; // ranges of merged cells, as "B2:C2"
};

std::vector<Sheet> read_sheets(const QString& path);

// A sheet's rows as texts, an empty text for an empty cell.
std::vector<std::vector<std::string>> texts(const Sheet& sheet);

} // namespace tables_test
