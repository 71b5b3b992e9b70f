/*
 * Turns the first sheet of a workbook into rows of display text. read_first_sheet finds the parts
 * through read_structure, loads the shared strings and date styles into tables, and then walks the
 * sheet's rows; read_row places each cell while CellReading turns its raw value into text with
 * those tables. Both tables are looked up by position, so their order must match the file's. Cells
 * in a row are kept sorted by column, which the lookups depend on.
 */
#include "platform/workbook_reader.h"

#include "platform/workbook_cell_text.h"
#include "platform/workbook_error.h"
#include "platform/workbook_package.h"
#include "platform/workbook_structure.h"
#include "platform/workbook_xml.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

namespace platform::workbook {

using xml::child;
using xml::is;

namespace {

// The text of a shared string item or an inline string: its plain text or its rich-text runs,
// without the phonetic guides.
QString string_item_text(const pugi::xml_node& item) {
    // Runs are joined with nothing between them: "Ab" and "cd" give "Abcd". Other children, such
    // as phonetic runs, are passed over.
    QString text;
    for (pugi::xml_node part : item.children()) {
        if (is(part, "t"))
            text += decoded_text(part.text().get());
        else if (is(part, "r"))
            text += decoded_text(child(part, "t").text().get());
    }
    return text;
}

std::vector<QString> read_shared_strings(const Package& package, const Structure& structure) {
    std::vector<QString> strings;
    // A workbook without shared strings is valid, so a missing part gives an empty list. Only a
    // cell that refers to one then fails.
    if (structure.shared_strings_part.empty() || !package.has_part(structure.shared_strings_part))
        return strings;
    pugi::xml_document document;
    parse_part_undecoded(document, package.part(structure.shared_strings_part),
                         structure.shared_strings_part);
    // Cells name a string by its position among the items, so an empty item is pushed too; leaving
    // it out would shift all that follow.
    for (pugi::xml_node item : child(document, "sst").children())
        if (is(item, "si"))
            strings.push_back(string_item_text(item));
    return strings;
}

// For each cell format (cellXfs entry), whether it shows its number as a date.
std::vector<bool> read_date_styles(const Package& package, const Structure& structure) {
    std::vector<bool> dates;
    // With no styles the list is empty, and number() then shows each number as a plain one.
    if (structure.styles_part.empty() || !package.has_part(structure.styles_part))
        return dates;
    pugi::xml_document document;
    parse_part(document, package.part(structure.styles_part), structure.styles_part);
    const pugi::xml_node styles = child(document, "styleSheet");
    std::map<int, std::string> codes;
    // Custom formats only: built-in ids normally have no code here, so the loop below passes an
    // empty code and the id has to decide.
    for (pugi::xml_node format : child(styles, "numFmts").children())
        codes[format.attribute("numFmtId").as_int()] = format.attribute("formatCode").value();
    // One entry for each format in file order, because a cell's "s" attribute is an index into
    // this list.
    for (pugi::xml_node format : child(styles, "cellXfs").children()) {
        const int id = format.attribute("numFmtId").as_int();
        const auto code = codes.find(id);
        dates.push_back(is_date_format(id, code == codes.end() ? "" : code->second));
    }
    return dates;
}

// Borrows both tables, so it must not outlive them; read_first_sheet keeps all three in the same
// scope.
struct CellReading {
    const std::vector<QString>& shared_strings;
    const std::vector<bool>& date_styles;
    bool date1904;

    QString text(const pugi::xml_node& cell) const {
        const std::string type = cell.attribute("t").value();
        const char* value = child(cell, "v").text().get();
        if (type == "s") {
            const auto index = static_cast<std::size_t>(std::strtoul(value, nullptr, 10));
            // An empty value would parse as 0 and silently pick the first string, so it is tested
            // along with the range. With 3 strings, indexes 0 to 2 are good and 3 throws.
            if (*value == '\0' || index >= shared_strings.size())
                throw WorkbookError("Damaged workbook: a cell names a missing shared string");
            return shared_strings[index];
        }
        if (type == "inlineStr")
            return string_item_text(child(cell, "is"));
        if (type == "b")
            return std::strcmp(value, "1") == 0 ? "TRUE" : "FALSE";
        // An ISO date keeps its day and drops the time: "2024-03-05T08:30:00" becomes
        // "2024-03-05".
        if (type == "d")
            return decoded_text(value).left(10);
        // Formula text and error codes are stored as the text to show. The test for an empty value
        // also keeps a cell without one from reaching number().
        if (type == "str" || type == "e" || *value == '\0')
            return decoded_text(value);
        return number(cell, value);
    }

    QString number(const pugi::xml_node& cell, const char* value) const {
        double number = 0;
        const char* end = value + std::strlen(value);
        // The value must be a number to its last character: for "12x" parsing stops at the x, and
        // the text is returned as it stands.
        if (std::from_chars(value, end, number).ptr != end)
            return decoded_text(value);
        // A cell without a style uses format 0. An index past the list counts as no date.
        const auto style = cell.attribute("s").as_uint(0);
        if (style < date_styles.size() && date_styles[style])
            return serial_date_text(number, date1904);
        return number_text(number);
    }
};

// The ordering for std::lower_bound in set_cell and Row::text; it holds only while cells are
// sorted by column.
bool left_of(const Cell& cell, std::size_t column) {
    return cell.column < column;
}

// Cells normally come left to right; a cell stated again or out of order replaces or joins in
// its place.
void set_cell(std::vector<Cell>& cells, std::size_t column, const QString& text) {
    // The usual case: a cell to the right of the last is appended without a search.
    if (cells.empty() || cells.back().column < column) {
        cells.push_back({column, text});
        return;
    }
    // Keeps the columns ascending and unique. With columns 0 and 3 present, column 1 is inserted
    // between them, and a second 3 replaces the text of the first.
    const auto at = std::lower_bound(cells.begin(), cells.end(), column, left_of);
    if (at != cells.end() && at->column == column)
        at->text = text;
    else
        cells.insert(at, {column, text});
}

Row read_row(const pugi::xml_node& row, int sheet_row, const CellReading& reading) {
    Row read{.sheet_row = sheet_row, .cells = {}};
    int column = 0;
    for (pugi::xml_node cell : row.children()) {
        if (!is(cell, "c"))
            continue;
        const int stated = xml::cell_position(cell.attribute("r").value()).first;
        // Columns count from 1 here and a cell without a position follows the one before it: after
        // column 2 it is column 3, stored as 2. Empty cells must therefore move the count too,
        // before they are skipped.
        column = stated > 0 ? stated : column + 1;
        const QString text = reading.text(cell);
        // An empty cell is not stored, so it does not clear a text already set for the same
        // column.
        if (text.isEmpty())
            continue;
        set_cell(read.cells, static_cast<std::size_t>(column - 1), text);
    }
    return read;
}

} // namespace

QString Row::text(std::size_t column) const {
    const auto at = std::lower_bound(cells.begin(), cells.end(), column, left_of);
    return at != cells.end() && at->column == column ? at->text : QString();
}

Sheet read_first_sheet(const QString& path) {
    return read_first_sheet(Package::open(path));
}

Sheet read_first_sheet(const Package& package) {
    const Structure structure = read_structure(package);
    const std::vector<QString> shared_strings = read_shared_strings(package, structure);
    const std::vector<bool> date_styles = read_date_styles(package, structure);
    const CellReading reading{shared_strings, date_styles, structure.date1904};

    // front() needs no test, since read_structure throws when there is no sheet.
    const std::string& part = structure.sheet_parts.front();
    pugi::xml_document document;
    parse_part_undecoded(document, package.part(part), part);
    const pugi::xml_node worksheet = child(document, "worksheet");
    if (!worksheet && child(document, "chartsheet"))
        throw WorkbookError("The first sheet is a chart sheet: it holds no cells");
    Sheet sheet;
    int sheet_row = 0;
    int row_count = 0;
    for (pugi::xml_node row : child(worksheet, "sheetData").children()) {
        if (!is(row, "row"))
            continue;
        // Counts row elements, blank ones included, so the limit also bounds the work on a sheet
        // full of empty rows.
        if (++row_count > max_sheet_rows)
            throw WorkbookError("The sheet has more than 1,000,000 rows");
        const int stated = row.attribute("r").as_int(0);
        // A row without a number follows the one before it: after row 5 comes row 6. Blank rows
        // move the count as well, so sheet_row stays the row's real place in the sheet.
        sheet_row = stated > 0 ? stated : sheet_row + 1;
        if (sheet_row > max_sheet_row_number)
            throw WorkbookError("Damaged workbook: a row number is past the sheet's last row");
        Row read = read_row(row, sheet_row, reading);
        if (read.cells.empty())
            continue;
        sheet.column_count = std::max(sheet.column_count, read.width());
        sheet.rows.push_back(std::move(read));
    }
    return sheet;
}

} // namespace platform::workbook
