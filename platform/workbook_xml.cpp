/*
 * Matches SpreadsheetML elements by local name, so "x:row" and "row" are treated alike, and turns
 * cell references into numbers and back. `is`, `child` and `prefix_of` all rest on `local_name`.
 */
#include "platform/workbook_xml.h"

#include <cstring>

namespace platform::workbook::xml {

const char* local_name(const pugi::xml_node& node) {
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool is(const pugi::xml_node& node, const char* name) {
    return std::strcmp(local_name(node), name) == 0;
}

pugi::xml_node child(const pugi::xml_node& parent, const char* name) {
    for (pugi::xml_node node : parent.children())
        if (is(node, name))
            return node;
    return {};
}

std::string prefix_of(const pugi::xml_node& node) {
    const char* name = node.name();
    return std::string(name, local_name(node));
}

std::pair<int, int> cell_position(const char* reference) {
    int column = 0;
    int row = 0;
    const char* c = reference;
    // The bounds here and below stop the sums long before an int overflows: column ends at 426,010
    // at most. "AB3" gives 1 * 26 + 2 = 28 and row 3.
    for (; *c >= 'A' && *c <= 'Z' && column <= 16384; ++c)
        column = column * 26 + (*c - 'A' + 1);
    for (; *c >= '0' && *c <= '9' && row <= 2'000'000; ++c)
        row = row * 10 + (*c - '0');
    return {column, row};
}

std::string cell_reference(int column, int row) {
    std::string letters;
    // The letters count from 1 with no zero, hence the minus one: 28 gives B, then 1 gives A, so
    // "AB".
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters + std::to_string(row);
}

} // namespace platform::workbook::xml
