/*
 * Checks that colouring one cell and saving the workbook works wherever the changed parts sit in
 * the zip. Each case writes a small workbook, takes its parts out, puts them back in the order a
 * Layout asks for and marks a cell in the result. The saved file is then read again: the fill must
 * be there, the cell texts must be unchanged, and the sheet and styles parts are the only ones
 * whose bytes may differ.
 */
#include "platform/workbook_marks.h"
#include "platform/workbook_reader.h"
#include "tests/support/workbook_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::workbook::Mark;
using platform::workbook::WorkbookMarks;

const std::string sheet_part = "xl/worksheets/sheet1.xml";
const std::string styles_part = "xl/styles.xml";
const std::string core_part = "docProps/core.xml";

// Where the parts a marking rewrites lie in the zip: `leading` parts first, every part not named
// in between (by name), `trailing` parts last.
struct Layout {
    std::string name;
    std::vector<std::string> leading;
    std::vector<std::string> trailing;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

bool names(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Every name in the layout must exist in parts, as at() throws otherwise, and must stand in one
// list only, since a name in both would be written twice. The middle group follows the map's
// order, sorted by name.
std::vector<std::pair<std::string, std::string>>
laid_out(const std::map<std::string, std::string>& parts, const Layout& layout) {
    std::vector<std::pair<std::string, std::string>> ordered;
    for (const auto& name : layout.leading)
        ordered.emplace_back(name, parts.at(name));
    for (const auto& [name, bytes] : parts)
        if (!names(layout.leading, name) && !names(layout.trailing, name))
            ordered.emplace_back(name, bytes);
    for (const auto& name : layout.trailing)
        ordered.emplace_back(name, parts.at(name));
    return ordered;
}

// A document description of some 500 words, as office programs keep in the core properties.
std::string with_long_description(std::string core) {
    std::string words;
    for (int i = 0; i < 500; ++i)
        words += "word" + std::to_string(i) + " ";
    // rfind picks the closing tag, so the description becomes the last child of the root. A core
    // part without that tag would make insert throw, as npos lies past the end.
    core.insert(core.rfind("</cp:coreProperties>"),
                "<dc:description>" + words + "</dc:description>");
    return core;
}

class WorkbookLayouts : public testing::TestWithParam<Layout> {};

TEST_P(WorkbookLayouts, MarkingSavesWhereverTheRewrittenPartsLie) {
    QTemporaryDir folder;
    const QString plain = folder.filePath("plain.xlsx");
    const QString book = folder.filePath("list.xlsx");
    fixtures::write_batch_workbook(plain, {{"a", "pw1"}});
    auto parts = fixtures::workbook_parts(plain);
    parts[core_part] = with_long_description(parts.at(core_part));
    fixtures::write_package(book, laid_out(parts, GetParam()));

    auto marks = WorkbookMarks::load(book);
    // Row 2 and column 1 count from one, so this is cell A2, the one that holds "a".
    marks.fill(2, 1, Mark::green);
    marks.save();

    EXPECT_EQ(fixtures::cell_fill(book, sheet_part, "A2"),
              (fixtures::CellFill{"solid", "FF00FF00", "FF00FF00"}));
    const auto after = fixtures::workbook_parts(book);
    // The equal count catches an added part, while at() below throws for a lost one. The two
    // rewritten parts are left to the fill and text checks.
    ASSERT_EQ(after.size(), parts.size());
    for (const auto& [name, bytes] : parts)
        if (name != sheet_part && name != styles_part) {
            EXPECT_EQ(after.at(name), bytes) << name;
        }
    EXPECT_EQ(fixtures::row_texts(platform::workbook::read_first_sheet(book).rows.at(1)),
              (std::vector<QString>{"a", "pw1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Package, WorkbookLayouts,
    testing::Values(
        Layout{"RewrittenPartsFirst", {sheet_part, styles_part}, {}},
        Layout{"RewrittenPartsLast", {}, {styles_part, sheet_part}},
        Layout{"RewrittenPartsInTheMiddle", {"[Content_Types].xml", "_rels/.rels", core_part}, {}},
        Layout{"SheetFirstStylesLast", {sheet_part}, {styles_part}},
        Layout{"AsOpenpyxlWrites",
               {"docProps/app.xml", core_part, "xl/theme/theme1.xml", sheet_part, styles_part},
               {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "_rels/.rels",
                "[Content_Types].xml"}}),
    [](const testing::TestParamInfo<Layout>& info) { return info.param.name; });

} // namespace
