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

struct Sheet {
    std::string name;
    std::vector<std::vector<SheetCell>> rows; // from row 1, column A; missing cells are empty
};

std::vector<Sheet> read_sheets(const QString& path);

// A sheet's rows as texts, an empty text for an empty cell.
std::vector<std::vector<std::string>> texts(const Sheet& sheet);

} // namespace tables_test
