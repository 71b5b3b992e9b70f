#pragma once

#include <pugixml.hpp>
#include <string>
#include <utility>

// Small helpers for the SpreadsheetML parts, whatever namespace prefix their elements carry.
namespace platform::workbook::xml {

// The element name without its namespace prefix.
const char* local_name(const pugi::xml_node& node);
bool is(const pugi::xml_node& node, const char* name);
pugi::xml_node child(const pugi::xml_node& parent, const char* name);
// The prefix of `node`'s name with its colon ("x:"), or empty text.
std::string prefix_of(const pugi::xml_node& node);

// A cell reference such as "B3" as column and row counted from 1; zero for a part missing.
std::pair<int, int> cell_position(const char* reference);
// "B3" from column 2 and row 3.
std::string cell_reference(int column, int row);

} // namespace platform::workbook::xml
