/*
 * Finds out which parts a workbook consists of. read_structure follows the package's relationships
 * to the workbook part, then matches each listed sheet with its own relationship to get the part's
 * name, and picks up the styles, shared strings, active sheet and date system on the way. The two
 * parse functions load a part into a pugixml document and differ only in whether character escapes
 * are decoded.
 */
#include "platform/workbook_structure.h"

#include "platform/workbook_error.h"
#include "platform/workbook_xml.h"

#include <cstring>

namespace platform::workbook {

using xml::child;

namespace {

// The value of an attribute such as r:id, whatever prefix the relationship namespace got.
const char* relationship_id(const pugi::xml_node& node) {
    // Only a prefixed name counts: "r:id" matches, while "sheetId" has no colon and is skipped.
    // The result points into the document, so it must be used or copied while that lives.
    for (pugi::xml_attribute attribute : node.attributes()) {
        const char* name = attribute.name();
        const char* colon = std::strrchr(name, ':');
        if (colon && std::strcmp(colon + 1, "id") == 0)
            return attribute.value();
    }
    return "";
}

// A relationship target relative to the "xl" folder, or absolute from the package root.
std::string part_name(const std::string& target) {
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and "/xl/styles.xml" becomes
    // "xl/styles.xml". Part names in the zip have no leading slash.
    if (!target.empty() && target.front() == '/')
        return target.substr(1);
    return "xl/" + target;
}

std::string workbook_part(const Package& package) {
    pugi::xml_document relationships;
    parse_part(relationships, package.part("_rels/.rels"), "_rels/.rels");
    for (pugi::xml_node node : child(relationships, "Relationships").children()) {
        const std::string type = node.attribute("Type").value();
        // Only the end of the type is compared, because the strict and transitional forms of the
        // format use different namespaces before it. The target is relative to the package root
        // here, so it gets no "xl/".
        if (type.ends_with("/officeDocument")) {
            const std::string target = node.attribute("Target").value();
            return target.starts_with('/') ? target.substr(1) : target;
        }
    }
    throw WorkbookError("File is not a workbook: it has no workbook part");
}

void parse_with(pugi::xml_document& document, const std::string& bytes, const std::string& name,
                unsigned options) {
    // load_buffer parses a copy of its own, so `bytes` may be a temporary that is gone when the
    // document is used.
    const auto result = document.load_buffer(bytes.data(), bytes.size(), options);
    if (!result)
        throw WorkbookError("Damaged workbook part " + name + ": " + result.description());
}

// Text made only of white space is kept, as a cell may hold just a space, and the XML declaration
// stays in the tree as a node.
constexpr unsigned as_written =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata;

} // namespace

void parse_part(pugi::xml_document& document, const std::string& bytes, const std::string& name) {
    parse_with(document, bytes, name, as_written);
}

void parse_part_undecoded(pugi::xml_document& document, const std::string& bytes,
                          const std::string& name) {
    // Escapes such as "&amp;" stay in the tree as written, leaving the decoding of cell text to
    // the caller.
    parse_with(document, bytes, name, as_written & ~pugi::parse_escapes);
}

Structure read_structure(const Package& package) {
    const std::string workbook_name = workbook_part(package);
    // part_name's "xl/" prefix and the relationships path below hold only for a workbook in this
    // place, so another layout is refused instead of being misread.
    if (workbook_name != "xl/workbook.xml")
        throw WorkbookError("Unsupported workbook layout: " + workbook_name);
    pugi::xml_document workbook;
    parse_part(workbook, package.part(workbook_name), workbook_name);
    pugi::xml_document relationships;
    parse_part(relationships, package.part("xl/_rels/workbook.xml.rels"),
               "xl/_rels/workbook.xml.rels");
    const pugi::xml_node links = child(relationships, "Relationships");

    Structure structure;
    const pugi::xml_node root = child(workbook, "workbook");
    for (pugi::xml_node sheet : child(root, "sheets").children()) {
        const std::string id = relationship_id(sheet);
        const pugi::xml_node link = links.find_child_by_attribute("Id", id.c_str());
        if (!link)
            throw WorkbookError("Damaged workbook: sheet relationship " + id + " is missing");
        // Parts are kept in the order the workbook lists its sheets, whatever their file names.
        // active_sheet is an index into this same list.
        structure.sheet_parts.push_back(part_name(link.attribute("Target").value()));
    }
    if (structure.sheet_parts.empty())
        throw WorkbookError("Damaged workbook: it has no sheet");
    const pugi::xml_node view = child(child(root, "bookViews"), "workbookView");
    // activeTab counts from 0, and a workbook without a view gives 0. A tab past the end, such as
    // 5 with 3 sheets, falls back to the first sheet, so the index is good for sheet_parts.
    structure.active_sheet = view.attribute("activeTab").as_uint(0);
    if (structure.active_sheet >= structure.sheet_parts.size())
        structure.active_sheet = 0;
    const std::string date1904 = child(root, "workbookPr").attribute("date1904").value();
    // XML allows both spellings of true. A missing attribute means the usual 1900 date system.
    structure.date1904 = date1904 == "1" || date1904 == "true";
    // A part name stays empty when no relationship states it, which readers must take as the part
    // being absent. If a type occurs twice, the last one counts.
    for (pugi::xml_node link : links.children()) {
        const std::string type = link.attribute("Type").value();
        if (type.ends_with("/styles"))
            structure.styles_part = part_name(link.attribute("Target").value());
        else if (type.ends_with("/sharedStrings"))
            structure.shared_strings_part = part_name(link.attribute("Target").value());
    }
    return structure;
}

} // namespace platform::workbook
