/*
 * Draws tables without rulings onto a page, reads the page back through
 * tables::engine::read_tables, and compares the result with the expected tables as JSON. Each case
 * is a function that draws on a PageDrawing and returns the tables that should come out, in
 * reading order. Helpers draw a page in two columns, lines of left-aligned cells, and sections
 * with a blank line between them. The cases come largely in opposing pairs: what must be split
 * against what must stay together, and titles to leave out against headers to keep.
 */
#include "tables/engine/extractors.h"
#include "tables/engine/json.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/table_fixtures.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using fixtures::ExpectedTable;
using fixtures::PageDrawing;
using Tables = std::vector<ExpectedTable>;
using tables::engine::Table;

// Writes the drawing as a one-page PDF and returns its tables as JSON. The temporary folder goes
// away on return, so nothing but the string leaves.
std::string found_on(const PageDrawing& page) {
    QTemporaryDir folder;
    const QString path = folder.filePath("page.pdf");
    fixtures::write_file(path, fixtures::drawings_pdf({page}));
    return tables::engine::to_json(tables::engine::read_tables(path, "1"));
}

const std::vector<std::vector<std::string>> branches{
    {"Branch", "Staff", "Sales"}, {"North", "12", "1,204"}, {"South", "8", "877"}};
const std::vector<std::vector<std::string>> products{
    {"Product", "Units", "Price"}, {"Chairs", "340", "49.90"}, {"Desks", "85", "219.00"}};

// A page set in two columns of running text, a two-column table inside the one at x_table;
// the other column's text set in `size`.
Tables two_column_page(PageDrawing& page, double x_table, double x_text, double size,
                       int lines_above = 6, int lines_below = 8) {
    // The title stands above both columns and is not part of the expected result, nor are the
    // paragraphs.
    page.text(50, 60, "Annual review of the regional offices", 14);
    // The start moves up by 13 for each line, so the text ends at the same distance above the
    // table whatever its length: six lines start at 178 - 78 = 100, three at 139.
    page.paragraph(x_table, 178 - 13 * lines_above, 240, lines_above);
    // Five rows 14 apart, at 186, 200, 214, 228 and 242. The text below starts at 270, two steps
    // after the last row.
    const auto table = draw_plain(page, {x_table,
                                         186,
                                         {150, 70},
                                         14,
                                         {{"Office", "Visits"},
                                          {"Harbour Street", "1,204"},
                                          {"Old Town", "877"},
                                          {"Riverside", "2,310"},
                                          {"Station Road", "95"}}});
    page.paragraph(x_table, 270, 240, lines_below);
    // The other column starts at 100 and runs down beside the table, so its lines share the height
    // of the table's rows without belonging to them.
    page.paragraph(x_text, 100, 240, 24, size);
    return Tables{table};
}

// Lines of left-aligned cells starting at `xs`, `step` apart; the table they make.
Tables draw_lines(PageDrawing& page, const std::vector<double>& xs, double step,
                  const std::vector<std::vector<std::string>>& lines) {
    // Each line needs at least as many cells as `xs` has entries, because line[c] is read for each
    // of them. Empty strings are kept as empty cells, so the returned table has one row for each
    // line drawn. A case where lines should join ignores it and writes out its own.
    ExpectedTable table;
    double y = 100;
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < xs.size(); ++c)
            page.text(xs[c], y, line[c], 9);
        table.emplace_back(line.begin(), line.end());
        y += step;
    }
    return Tables{table};
}

// Two sections of rows with a blank line between, each under a heading row when `headed`.
Tables sections_parted_by_a_blank_line(PageDrawing& page, bool headed) {
    // With headings this builds eight rows: the header, Europe, North, South, a blank one, Asia,
    // East and West. The expected table has seven, since the blank row is taken out again.
    std::vector<std::vector<std::string>> rows{{"Region", "2023", "2024"}};
    for (const auto& [heading, first, second] :
         {std::tuple{"Europe", std::vector<std::string>{"North", "1,210", "1,340"},
                     std::vector<std::string>{"South", "760", "812"}},
          std::tuple{"Asia", std::vector<std::string>{"East", "985", "1,020"},
                     std::vector<std::string>{"West", "640", "702"}}}) {
        // On the first pass there is just the header row, so no blank is added. On the second pass
        // one is, which leaves exactly one blank row between the sections.
        if (rows.size() > 1)
            rows.push_back({"", "", ""});
        if (headed)
            rows.push_back({heading, "", ""});
        rows.push_back(first);
        rows.push_back(second);
    }
    // The blank row is drawn like the others and takes up a step of 14 but prints nothing, leaving
    // 28 between the rows on either side.
    auto table = draw_plain(page, {50, 100, {150, 60, 60}, 14, rows});
    // Looks for a row with all three cells empty. A heading row such as Asia has its first cell
    // filled and does not match. The loop above has added one blank row, so erase gets a valid
    // position.
    const auto blank =
        std::find(table.begin() + 1, table.end(), std::vector<fixtures::ExpectedCell>{"", "", ""});
    table.erase(blank);
    return Tables{table};
}

struct Case {
    // Also becomes the name of the test, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    // Draws on the page it is given and returns what should be found there, which need not be cell
    // for cell what was drawn.
    std::function<Tables(PageDrawing&)> draw;
};

// Tables beside each other, titles and wide gaps: which tables come out, in reading order.
class StreamLayout : public testing::TestWithParam<Case> {};

TEST_P(StreamLayout, GivesTheDrawnTables) {
    PageDrawing page;
    const auto drawn = GetParam().draw(page);
    // Comparing the JSON checks the number of tables, their order and their cells in one go, and a
    // failure shows both sides as text.
    EXPECT_EQ(found_on(page),
              tables::engine::to_json(std::vector<Table>(drawn.begin(), drawn.end())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StreamLayout,
    testing::Values(
        Case{"SideBySideOnSharedRows",
             [](PageDrawing& page) {
                 // The left table's columns end at 50 + 180 = 230 and the right one starts at 340.
                 // Both start at 100 with a step of 14, so each line across the page holds a row
                 // of both, and the gap of 110 is what parts them.
                 auto left = draw_plain(page, {50, 100, {80, 50, 50}, 14, branches});
                 auto right = draw_plain(page, {340, 100, {90, 55, 55}, 14, products});
                 return Tables{left, right};
             }},
        Case{"SideBySideRightStartingHigher",
             [](PageDrawing& page) {
                 // The left rows lie at 102, 116 and 130, the right ones at 99, 116 and 133, so
                 // they meet just once. The right table starts 3 higher, yet the left one must
                 // still come first.
                 auto left = draw_plain(page, {50, 102, {80, 50, 50}, 14, branches});
                 auto right = draw_plain(page, {340, 99, {90, 55, 55}, 17, products});
                 return Tables{left, right};
             }},
        Case{"WideGapBeforeAmountsStaysOneTable",
             [](PageDrawing& page) {
                 // The description column is 200 wide but holds short words, which leaves a wide
                 // gap before the amounts. Unlike the gap between two tables, it must not split
                 // this one.
                 return Tables{draw_plain(page, {50,
                                                 100,
                                                 {40, 200, 60, 60},
                                                 14,
                                                 {{"Code", "Description", "Qty", "Price"},
                                                  {"A1", "Cement", "40", "8.20"},
                                                  {"A2", "Sand", "12", "31.00"},
                                                  {"A3", "Gravel", "9", "28.50"}}})};
             }},
        Case{"EvenlySpacedLabelColumnsStayOneTable",
             [](PageDrawing& page) {
                 ExpectedTable table;
                 const std::vector<std::vector<std::string>> rows{
                     {"Name", "Unit", "City", "Phone"},
                     {"Ada", "Sales", "Lyon", "5550101"},
                     {"Brook", "Audit", "Graz", "5550102"},
                     {"Carmen", "Legal", "Porto", "5550103"}};
                 for (std::size_t r = 0; r < rows.size(); ++r) {
                     std::vector<fixtures::ExpectedCell> row;
                     for (std::size_t c = 0; c < rows[r].size(); ++c) {
                         // Columns start at 50, 170, 290 and 410. All are 120 apart and hold words
                         // or long digits, so no gap stands out as a border between two tables.
                         page.text(50 + 120.0 * static_cast<double>(c),
                                   100 + 14.0 * static_cast<double>(r), rows[r][c], 9);
                         row.emplace_back(rows[r][c]);
                     }
                     table.push_back(row);
                 }
                 return Tables{table};
             }},
        Case{"WrappedNotesStayOneTable",
             [](PageDrawing& page) {
                 const std::vector<std::vector<std::string>> lines{
                     {"Item", "Qty", "Notes", "Due"},
                     {"Pumps", "4", "Replace seals", "May"},
                     {"", "", "check valves", ""},
                     {"Fans", "12", "Clean blades", "June"},
                     {"Motors", "2", "Rewind coils", "July"},
                     {"", "", "and test", ""}};
                 // The lines fall at 100, 111, 122, 135, 146 and 157. Fans and Motors are 11
                 // apart, just like Pumps and its wrapped note, so the step down to a line does
                 // not tell a new row from a continued one. The empty cells around the note have
                 // to.
                 double y = 100;
                 for (const auto& line : lines) {
                     page.text(50, y, line[0], 9);
                     page.text_right(156, y, line[1], 9);
                     page.text(200, y, line[2], 9);
                     page.text(380, y, line[3], 9);
                     y += line[0].empty() ? 13 : 11;
                 }
                 // Six lines drawn, four rows expected: each continued note joins the row above it
                 // after a line break.
                 return Tables{{{"Item", "Qty", "Notes", "Due"},
                                {"Pumps", "4", "Replace seals\ncheck valves", "May"},
                                {"Fans", "12", "Clean blades", "June"},
                                {"Motors", "2", "Rewind coils\nand test", "July"}}};
             }},
        Case{"RowsWithEmptyLabelsStayRows",
             [](PageDrawing& page) {
                 // The empty team cells mean the same team again. Member and role are filled with
                 // new entries at an even step of 14, so these lines must not be joined to the row
                 // above.
                 return draw_lines(page, {50, 150, 250}, 14,
                                   {{"Team", "Member", "Role"},
                                    {"Sales", "Ada", "Lead"},
                                    {"", "Brook", "Agent"},
                                    {"Audit", "Carmen", "Lead"},
                                    {"", "Dara", "Clerk"}});
             }},
        Case{"CellsWrappingUnderAnEmptyLabelJoinTheirRow",
             [](PageDrawing& page) {
                 // The returned table is dropped because it has five rows. The third line has an
                 // empty code too, but here its cells carry on the sentences above, at a step of
                 // 11, so four rows are expected.
                 draw_lines(page, {50, 80, 185}, 11,
                            {{"Code", "Description", "Remarks"},
                             {"A1", "Supply and fit new", "Work to be done"},
                             {"", "valves on pumps", "by May"},
                             {"A2", "Clean the tank", "Done"},
                             {"A3", "Replace fan belts", "Yearly"}});
                 return Tables{
                     {{"Code", "Description", "Remarks"},
                      {"A1", "Supply and fit new\nvalves on pumps", "Work to be done\nby May"},
                      {"A2", "Clean the tank", "Done"},
                      {"A3", "Replace fan belts", "Yearly"}}};
             }},
        Case{"SectionsAfterABlankLineStayOneTable",
             [](PageDrawing& page) { return sections_parted_by_a_blank_line(page, true); }},
        Case{"RowsAfterABlankLineStayInTheTable",
             [](PageDrawing& page) { return sections_parted_by_a_blank_line(page, false); }},
        Case{"TablesABlankLineApartWithOtherColumnsStayTwo",
             [](PageDrawing& page) {
                 // Rows at 100, 114 and 128.
                 auto regions = draw_plain(page, {50,
                                                  100,
                                                  {150, 60, 60},
                                                  14,
                                                  {{"Region", "2023", "2024"},
                                                   {"North", "1,210", "1,340"},
                                                   {"South", "760", "812"}}});
                 // Starts at 156, which is 28 below the last region row: the same distance that
                 // one blank line leaves inside a table. What sets the two apart is the columns,
                 // three against four, with edges at other places.
                 auto stock = draw_plain(page, {50,
                                                156,
                                                {100, 60, 60, 60},
                                                14,
                                                {{"Product", "Units", "Price", "Stock"},
                                                 {"Chairs", "340", "49.90", "12"},
                                                 {"Desks", "85", "219.00", "7"}}});
                 return Tables{regions, stock};
             }},
        Case{"BulletedLabelsKeepTheirBullets",
             [](PageDrawing& page) {
                 // Bullets stand beside the three body rows at 114, 128 and 142, but not beside
                 // the header at 100. At 18 to the left of the labels they could pass for a column
                 // of their own; they are expected in the label cell, followed by a blank.
                 for (double y : {114.0, 128.0, 142.0})
                     page.text(50, y, "•", 9);
                 draw_lines(page, {68, 200, 260}, 14,
                            {{"Item", "Qty", "Due"},
                             {"Pumps", "4", "May"},
                             {"Fans", "12", "June"},
                             {"Motors", "2", "July"}});
                 return Tables{{{"Item", "Qty", "Due"},
                                {"• Pumps", "4", "May"},
                                {"• Fans", "12", "June"},
                                {"• Motors", "2", "July"}}};
             }},
        Case{"LargerTitleAboveIsNoRow",
             [](PageDrawing& page) {
                 // The title is drawn in two pieces 100 apart and sits one row step above the
                 // table, so it looks like a row with two cells. Its larger type is what speaks
                 // against that.
                 page.text(50, 86, "Sales by", 12);
                 page.text(150, 86, "branch", 12);
                 return Tables{draw_plain(page, {50, 100, {150, 60, 60}, 14, branches})};
             }},
        Case{"CentredTitleAboveIsNoRow",
             [](PageDrawing& page) {
                 // Takes the title's 14 characters as 5.4 wide each, 75.6 in all, and centres them
                 // over the 270 of the three columns: 50 + 194.4 / 2 = 147.2. The title has no
                 // larger type to give it away, just its place.
                 page.text(50 + (270 - 5.4 * 14) / 2, 86, "Regional sales", 9);
                 return Tables{draw_plain(page, {50, 100, {90, 90, 90}, 14, branches})};
             }},
        Case{"LongFirstHeaderStays",
             [](PageDrawing& page) {
                 // The first header has 20 characters, while the longest label below it has six.
                 // It runs far past the labels like a title would, but it shares its line with the
                 // other headers and has to stay.
                 return Tables{draw_plain(page, {50,
                                                 100,
                                                 {90, 70, 70},
                                                 14,
                                                 {{"Country or territory", "2023", "2024"},
                                                  {"UK", "1,210", "1,340"},
                                                  {"France", "985", "1,020"},
                                                  {"Spain", "760", "812"},
                                                  {"Italy", "640", "702"},
                                                  {"Malta", "41", "44"}}})};
             }},
        Case{"LargerHeaderWithEmptyCornerStays",
             [](PageDrawing& page) {
                 // The years are set larger than the body and the first cell is empty, which makes
                 // the line look like a title above the table. Their right edges line up with the
                 // figures, so it is a header.
                 page.text_right(246, 100, "2023", 11);
                 page.text_right(306, 100, "2024", 11);
                 auto table = draw_plain(page, {50,
                                                116,
                                                {150, 60, 60},
                                                14,
                                                {{"North", "12", "1,204"}, {"South", "8", "877"}}});
                 // The header was drawn apart from the body, so it is put into the expected table
                 // by hand, with an empty string for the corner.
                 table.insert(table.begin(), {"", "2023", "2024"});
                 return Tables{table};
             }},
        Case{"TableInTheLeftColumnOfTwo",
             [](PageDrawing& page) { return two_column_page(page, 50, 322, 10); }},
        Case{"TableInTheLeftColumnBesideSmallerText",
             [](PageDrawing& page) { return two_column_page(page, 50, 322, 9); }},
        Case{"TableInTheRightColumnOfTwo",
             [](PageDrawing& page) { return two_column_page(page, 322, 50, 9.5); }},
        Case{"TableInAColumnWithThreeLinesOfText",
             [](PageDrawing& page) { return two_column_page(page, 50, 322, 10, 3, 0); }},
        Case{"TwoTextColumnsStayOneTable",
             [](PageDrawing& page) {
                 // Both text columns are 250 wide and hold whole phrases, much like running text
                 // in two columns. The numbered items tie the lines together, so they must come
                 // out as rows of one table.
                 return Tables{draw_plain(
                     page,
                     {50,
                      100,
                      {40, 250, 250},
                      14,
                      {{"Item", "Description", "Remarks"},
                       {"1", "Supply and fit new valves on pumps", "Work to be done by May"},
                       {"2", "Clean and paint the old tank walls", "Only after all the tests pass"},
                       {"3", "Replace fan belts", "Done"},
                       {"4", "Test alarms", "Yearly"}}})};
             }},
        Case{"FiguresOneBlankApartUnderAGroupHeadAreColumnsOfTheirOwn",
             [](PageDrawing& page) {
                 // Printed as a typewriter or a report generator does: one blank between the
                 // sub-columns, the group head centred across both, the totals too wide to
                 // stay in line.
                 const std::vector<std::string> lines{
                     "Plant            Line A",
                     "           Day       Night                 Total",
                     "Plant 1    5,533,012 2,630,829         8,163,841",
                     "Plant 2    1,315,279 9,090,608        10,405,887",
                     "Plant 3      729,072 1,541,955         2,271,027",
                     "All        17,577,363 13,262,492      30,839,855"};
                 // Counting characters from 0, the plant rows have their blank at 20, between
                 // figures at 11 to 19 and 21 to 29. In the totals, 17,577,363 fills 11 to 20 and
                 // the blank is at 21. No single position is blank in all the lines, so a straight
                 // cut between Day and Night does not exist.
                 double y = 100;
                 for (const auto& line : lines) {
                     // Each line is drawn as one string with its blanks, so there are no separate
                     // cells to go by.
                     page.text(50, y, line, 9);
                     y += 11;
                 }
                 // The nullopt is the place that the group head Line A covers above Night. The
                 // empty strings are cells of their own with nothing in them.
                 return Tables{{{"Plant", "Line A", std::nullopt, ""},
                                {"", "Day", "Night", "Total"},
                                {"Plant 1", "5,533,012", "2,630,829", "8,163,841"},
                                {"Plant 2", "1,315,279", "9,090,608", "10,405,887"},
                                {"Plant 3", "729,072", "1,541,955", "2,271,027"},
                                {"All", "17,577,363", "13,262,492", "30,839,855"}}};
             }},
        Case{"LargerHeaderRowStays",
             [](PageDrawing& page) {
                 // As large against the body as the years in the earlier header case, but with
                 // each column filled. The names start or end where their columns do, which keeps
                 // them from being dropped as a title.
                 page.text(50, 100, "Branch", 11);
                 page.text_right(246, 100, "Staff", 11);
                 page.text_right(306, 100, "Sales", 11);
                 // Leaves out the first row of `branches`, as the header has just been drawn in
                 // larger type at 100, 16 above the body.
                 auto table = draw_plain(
                     page, {50, 116, {150, 60, 60}, 14, {branches.begin() + 1, branches.end()}});
                 table.insert(table.begin(), {"Branch", "Staff", "Sales"});
                 return Tables{table};
             }}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
