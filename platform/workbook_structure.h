#pragma once

#include "platform/workbook_package.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace platform::workbook {

// What the workbook part says about its sheets: their parts in workbook order, which sheet was
// selected when it was last saved, and its date system.
struct Structure {
    std::vector<std::string> sheet_parts; // e.g. "xl/worksheets/sheet1.xml"
    std::size_t active_sheet = 0;         // index into sheet_parts
    bool date1904 = false;
    std::string styles_part; // empty when the workbook has none
    std::string shared_strings_part;
};

// Throws WorkbookError when the package is not a workbook or names no sheet.
Structure read_structure(const Package& package);

// Parses a part, keeping its declaration and every whitespace text, so that it is written back
// as it was; throws WorkbookError when it is not well-formed XML.
void parse_part(pugi::xml_document& document, const std::string& bytes, const std::string& name);
// The same, but the texts keep their character and entity references undecoded, for
// `decoded_text`: decoded in place, a reference to NUL would cut its text short.
void parse_part_undecoded(pugi::xml_document& document, const std::string& bytes,
                          const std::string& name);

} // namespace platform::workbook
