#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tables::engine {

// A cell holds its text (UTF-8, lines joined by a newline; "" when empty), or nothing when
// a spanning cell to its left or above covers it.
using Cell = std::optional<std::string>;
using Row = std::vector<Cell>;
// Rows from top to bottom, every row as wide as the table.
using Table = std::vector<Row>;

// Where a table lies on its page, for reading order.
struct Box {
    double left, top, right, bottom;
};

struct FoundTable {
    Table table;
    Box box;
    bool ruled = false; // its cells parted by rules
};

} // namespace tables::engine
