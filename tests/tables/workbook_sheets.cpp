/*
 * Unpacks an .xlsx file with libzip and reads its XML parts with pugixml into plain Sheet values
 * that tests can compare. read_sheets loads the parts shared by the workbook first, the styles and
 * the strings, because cells refer to both by index. It then goes through the listed sheets and
 * puts each cell at the place its reference names. texts reduces such a sheet to its strings.
 */
#include "tests/tables/workbook_sheets.h"

#include <QFile>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <zip.h>

namespace tables_test {

namespace {

// Returns the unpacked bytes of one archive entry, or an empty string when the archive has no such
// entry. An absent part thus reads as a document without nodes: a workbook with no shared strings
// part gives an empty string list, not an error.
std::string entry(zip_t* archive, const std::string& name) {
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file)
        return {};
    std::string bytes;
    char buffer[8192];
    zip_int64_t got;
    // zip_fread gives 0 at the end of the entry and a negative number on failure; both end the
    // loop with the bytes read so far.
    while ((got = zip_fread(file, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    zip_fclose(file);
    return bytes;
}

// "C12" -> row 11, column 2 (both from 0).
std::pair<std::size_t, std::size_t> position(const std::string& reference) {
    // Letters are digits in base 26 that run from A = 1 to Z = 26, so the column counts from 1
    // until the final subtraction. "AB7" gives 1 * 26 + 2 = 28, hence column 27, and row 6.
    // Letters must be capitals, and a reference without a row number makes std::stoul throw.
    std::size_t column = 0, i = 0;
    for (; i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i])); ++i)
        column = column * 26 + static_cast<std::size_t>(reference[i] - 'A' + 1);
    return {std::stoul(reference.substr(i)) - 1, column - 1};
}

// The number formats a workbook may name by index without listing them.
const std::map<unsigned, std::string> built_in_formats{
    {0, ""}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"}};

// The look of each cell format of the workbook, by its index.
std::vector<CellLook> cell_looks(const pugi::xml_document& styles) {
    const auto style_sheet = styles.child("styleSheet");
    std::vector<bool> bold_fonts;
    // Fonts are kept in file order because a cell format names its font by position. The mere
    // presence of a "b" element counts as bold.
    for (auto font : style_sheet.child("fonts").children("font"))
        bold_fonts.push_back(static_cast<bool>(font.child("b")));
    // Starts from the built-in formats and lets those listed in the workbook add to or replace
    // them. A cell format with an index found in neither makes the at() below throw, so a new
    // built-in format used by the writer has to be added to the table above.
    std::map<unsigned, std::string> number_formats = built_in_formats;
    for (auto format : style_sheet.child("numFmts").children("numFmt"))
        number_formats[format.attribute("numFmtId").as_uint()] =
            format.attribute("formatCode").value();
    std::vector<CellLook> looks;
    for (auto format : style_sheet.child("cellXfs").children("xf"))
        looks.push_back({bold_fonts.at(format.attribute("fontId").as_uint()),
                         format.child("alignment").attribute("wrapText").as_bool(),
                         number_formats.at(format.attribute("numFmtId").as_uint())});
    return looks;
}

// One "col" element sets a whole range of columns, counted from 1 with both ends included: min 2
// and max 4 fill widths[1] to widths[3]. Columns that no element covers, but which lie before a
// covered one, stay 0.
std::vector<double> column_widths(const pugi::xml_node& worksheet) {
    std::vector<double> widths;
    for (auto column : worksheet.child("cols").children("col")) {
        const auto last = column.attribute("max").as_uint();
        if (widths.size() < last)
            widths.resize(last);
        for (auto c = column.attribute("min").as_uint(); c <= last; ++c)
            widths[c - 1] = column.attribute("width").as_double();
    }
    return widths;
}

} // namespace

std::vector<Sheet> read_sheets(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("not a workbook: " + path.toStdString());
    pugi::xml_document workbook, strings, styles;
    workbook.load_string(entry(archive, "xl/workbook.xml").c_str());
    strings.load_string(entry(archive, "xl/sharedStrings.xml").c_str());
    styles.load_string(entry(archive, "xl/styles.xml").c_str());
    const std::vector<CellLook> looks = cell_looks(styles);
    std::vector<std::string> shared;
    // The order must be kept, since a string cell holds only the position of its text in this
    // list.
    for (auto item : strings.child("sst").children("si"))
        shared.push_back(item.child("t").text().get());
    std::vector<Sheet> sheets;
    std::size_t number = 1;
    // Names come from the workbook part and cells from the sheet parts, matched by order: the
    // first listed sheet is read from sheet1.xml, the second from sheet2.xml.
    for (auto node : workbook.child("workbook").child("sheets").children("sheet")) {
        Sheet sheet{node.attribute("name").value(), {}, {}, {}};
        pugi::xml_document part;
        part.load_string(
            entry(archive, "xl/worksheets/sheet" + std::to_string(number++) + ".xml").c_str());
        sheet.widths = column_widths(part.child("worksheet"));
        sheet.right_to_left = part.child("worksheet")
                                  .child("sheetViews")
                                  .child("sheetView")
                                  .attribute("rightToLeft")
                                  .as_bool();
        for (auto merge : part.child("worksheet").child("mergeCells").children("mergeCell"))
            sheet.merged.push_back(merge.attribute("ref").value());
        for (auto row : part.child("worksheet").child("sheetData").children("row")) {
            for (auto cell : row.children("c")) {
                const auto [r, c] = position(cell.attribute("r").value());
                // A file may leave out empty cells and rows, so the grid grows to the reference
                // instead of by counting elements. "C12" as the first cell gives 12 rows, the last
                // with 3 cells. Rows and looks grow together so that one pair of indexes serves
                // both.
                if (sheet.rows.size() <= r) {
                    sheet.rows.resize(r + 1);
                    sheet.looks.resize(r + 1);
                }
                if (sheet.rows[r].size() <= c) {
                    sheet.rows[r].resize(c + 1);
                    sheet.looks[r].resize(c + 1);
                }
                // A cell without a style attribute reads as index 0, the first cell format.
                sheet.looks[r][c] = looks.at(cell.attribute("s").as_uint());
                const std::string value = cell.child("v").text().get();
                // With type "s" the value is an index: "3" stands for shared[3]. Other cells keep
                // their value text as stored and are marked as numbers.
                const bool is_string = std::string(cell.attribute("t").value()) == "s";
                sheet.rows[r][c] = is_string ? SheetCell{shared.at(std::stoul(value)), false}
                                             : SheetCell{value, true};
            }
        }
        sheets.push_back(std::move(sheet));
    }
    zip_close(archive);
    return sheets;
}

// Keeps the shape of the sheet, including rows of uneven length and rows with no cells.
std::vector<std::vector<std::string>> texts(const Sheet& sheet) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : sheet.rows) {
        out.emplace_back();
        for (const auto& cell : row)
            out.back().push_back(cell.text);
    }
    return out;
}

} // namespace tables_test
