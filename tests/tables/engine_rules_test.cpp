#include "tables/engine/bidi.h"
#include "tables/engine/json.h"
#include "tables/engine/leaders.h"
#include "tables/engine/page_tables.h"
#include "tables/engine/turn.h"
#include "tests/tables/drawn_page.h"

#include <functional>
#include <gtest/gtest.h>

// Each rule of the table finder on a page built glyph by glyph: the case fails when the rule
// is taken out or its threshold moved.
namespace {

using namespace drawn_page;

const Rows staff{{"Name", "Unit", "Staff"},
                 {"Müller", "Sales", "12"},
                 {"Dollar", "Audit", "3"},
                 {"Hoffmann", "Legal", "7"}};

TEST(EngineRules, DoubledNarrowLettersStay) {
    Page page = letter_page();
    rows_at(page, 100, {50, 150, 250}, staff);
    EXPECT_EQ(found(page), json(staff));
}

// Letters spaced out by the character spacing form one word; the same gap without it parts.
TEST(EngineRules, SpacedOutLettersStayOneWord) {
    Page page = letter_page();
    rows_at(page, 100, {50, 150, 250}, staff);
    Page spaced = page;
    for (auto& glyph : spaced.glyphs) {
        if (glyph.top < 95 && glyph.x0 < 100) {
            glyph.x0 += 3 * (glyph.x0 - 50) / 6, glyph.x1 = glyph.x0 + 6;
            glyph.spacing = 3;
        }
    }
    EXPECT_EQ(found(spaced), json(staff));
    for (auto& glyph : spaced.glyphs)
        glyph.spacing = 0;
    EXPECT_NE(found(spaced), json(staff));
}

// Bold faked by drawing a word again a third of a glyph's width aside: one word. Further aside
// it is a letter of its own.
TEST(EngineRules, FakeBoldOverprintIsOneGlyph) {
    Page page = letter_page();
    rows_at(page, 100, {50, 150, 250}, staff);
    text(page, 52, 100, "N");
    EXPECT_EQ(found(page), json(staff));
    page.glyphs.back().x0 += 1.6, page.glyphs.back().x1 += 1.6;
    EXPECT_NE(found(page), json(staff));
}

TEST(EngineRules, WrappedCellOfManyLinesStaysOneRow) {
    Page page = letter_page();
    rows_at(page, 100, {50, 150, 350},
            {{"Item", "Notes", "Due"}, {"Pumps", "Replace seals", "May"}});
    const Rows wrap{{"check valves"}, {"and gaskets"}, {"then flush"}, {"the pipes"}, {"and test"}};
    rows_at(page, 128, {150}, wrap, 12);
    rows_at(page, 190, {50, 150, 350}, {{"Fans", "Clean blades", "June"}});
    EXPECT_EQ(
        found(page),
        json({{"Item", "Notes", "Due"},
              {"Pumps", "Replace seals\ncheck valves\nand gaskets\nthen flush\nthe pipes\nand test",
               "May"},
              {"Fans", "Clean blades", "June"}}));
}

// A column header set on two lines, each filling every column but the first: the second line
// fills as many cells as the first, so it is a row of its own, not the first one wrapping.
TEST(EngineRules, TwoLineHeaderAsFullAsTheLineAboveStaysTwoRows) {
    Page page = letter_page();
    const Rows rows{{"", "Planning and", "Making of", "Review and"},
                    {"", "preparing", "materials", "feedback"},
                    {"Language skills", "0,31", "0,42", "0,39"},
                    {"Social skills", "0,34", "0,34", "0,43"},
                    {"Self reliance", "0,38", "0,33", "0,46"}};
    rows_at(page, 100, {50, 200, 300, 400}, rows, 12);
    EXPECT_EQ(found(page), json(rows));
}

// Columns come from the cells present: a page a billion points wide is no more work.
TEST(EngineRules, ColumnsOnAVeryWidePage) {
    Page page = letter_page();
    page.width = 1e12;
    const double far = 9e11;
    rows_at(page, 100, {50, 150, far},
            {{"Code", "Name", "Total"}, {"A1", "Cement", "40"}, {"A2", "Sand", "12"}});
    EXPECT_EQ(found(page),
              json({{"Code", "Name", "Total"}, {"A1", "Cement", "40"}, {"A2", "Sand", "12"}}));
}

// How wide a blank may be and still part no cells follows the page's usual blank between the
// words of its running text, within bounds: a blank just under the bound stays inside a cell,
// one just over it parts two cells.
struct BlankCase {
    const char* name;
    double pitch;      // of the size, per letter
    double usual;      // points between the words of running text
    double in_cell;    // points between the two words of a label
    double column_gap; // points between a label and its figure
};

class CellBlanks : public testing::TestWithParam<BlankCase> {};

TEST_P(CellBlanks, FollowTheUsualBlank) {
    const BlankCase& blank = GetParam();
    const double letter = blank.pitch * 10;
    Page page = letter_page();
    const Rows rows{{"Item name", "Amount", "Share"},
                    {"Cost sales", "12", "3"},
                    {"Unit price", "40", "5"},
                    {"Rent costs", "7", "9"}};
    const double second = 50 + 4 * letter + blank.in_cell;
    const double figures = second + 5 * letter + blank.column_gap;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& label = rows[r][0];
        words_at(page, 100 + 14 * static_cast<double>(r),
                 {{50, label.substr(0, 4)},
                  {second, label.substr(5)},
                  {figures, rows[r][1]},
                  {figures + 60, rows[r][2]}},
                 blank.pitch);
    }
    std::vector<std::pair<double, std::string>> prose;
    for (int w = 0; w < 8; ++w)
        prose.emplace_back(50 + w * (4 * letter + blank.usual), "word");
    words_at(page, 220, prose, blank.pitch);
    EXPECT_EQ(found(page), json(rows));
}

INSTANTIATE_TEST_SUITE_P(Bounds, CellBlanks,
                         testing::Values(BlankCase{"WideBlanksAtMostAnEm", 0.5, 5.5, 9.5, 11},
                                         BlankCase{"NarrowBlanksAtLeastHalfAnEm", 0.4, 2, 4.9, 6}),
                         [](const testing::TestParamInfo<BlankCase>& info) {
                             return info.param.name;
                         });

// Justified running text right under a table, its blanks stretched alike to nearly an em,
// is no row of it; figures set evenly but further apart are a table.
TEST(EngineRules, JustifiedTextUnderATableIsNoRow) {
    Page page = letter_page();
    rows_at(page, 100, {50, 150, 250}, staff);
    const std::vector<std::string> words{"the", "report",  "shows", "that",
                                         "our", "results", "rose"};
    for (int line = 0; line < 3; ++line) {
        std::vector<std::pair<double, std::string>> placed;
        double x = 50;
        for (std::size_t w = 0; w < words.size(); ++w) {
            const std::string& word = words[(w + static_cast<std::size_t>(line)) % words.size()];
            placed.emplace_back(x, word);
            x += 6 * static_cast<double>(word.size()) + 10 + static_cast<double>(w % 2) * 1.5;
        }
        words_at(page, 160 + 13 * line, placed, 0.6);
    }
    EXPECT_EQ(found(page), json(staff));
    Page figures = letter_page();
    const Rows rows{
        {"2021", "2022", "2023", "2024"}, {"12", "14", "15", "19"}, {"8", "9", "11", "10"}};
    rows_at(figures, 100, {50, 89, 128, 167}, rows);
    EXPECT_EQ(found(figures), json(rows));
}

// What stands around a table is no row of it: a title set like the rows that runs on over
// the figures, a note of one cell right under the last row. Two lines of two cells alone (a
// running head) are no table.
TEST(EngineRules, TitleNoteAndRunningHeadAreNoRows) {
    Page page = letter_page();
    rows_at(page, 86, {50, 350}, {{"Staff numbers by unit and year", "(persons)"}});
    const Rows rows{{"Unit", "2023", "2024"}, {"Sales", "12", "14"},  {"Audit", "8", "9"},
                    {"Legal", "7", "7"},      {"Stores", "21", "19"}, {"Works", "30", "33"}};
    rows_at(page, 100, {50, 250, 350}, rows);
    rows_at(page, 184, {50}, {{"Source: survey"}});
    EXPECT_EQ(found(page), json(rows));
    Page head = letter_page();
    rows_at(head, 40, {50, 400}, {{"Annual report", "2024"}, {"Northern region", "Page 3"}});
    EXPECT_EQ(found(head), "[]");
}

// A footnote led by its raised mark, right under the last row and starting in lower case, is
// no wrapped line of the last label; the mark after a label stays in the label.
TEST(EngineRules, FootnoteUnderTheLastRowIsNoWrappedLabel) {
    Page page = letter_page();
    const Rows rows{{"Model", "R2", "Error"}, {"Linear", "0.91", "3.1"}, {"Spline", "0.99", "0.7"}};
    rows_at(page, 100, {50, 150, 250}, rows);
    text(page, 86, 111, "a", 6);
    text(page, 50, 139, "a", 6);
    text(page, 54, 142, "preferred model.");
    EXPECT_EQ(found(page), json({rows[0], {"Lineara", "0.91", "3.1"}, rows[2]}));
}

// A header centred over a column of short labels, clear of them, heads that column: it makes
// no column of its own between the labels and the figures, whether the header's line is one
// of a few (its text is a column of its own) or of many (its text may stand in a column gap).
TEST(EngineRules, HeaderCentredOverShortLabelsHeadsThem) {
    const Rows body{{"Linear", "0.91", "3.1"},
                    {"Cubic", "0.97", "1.9"},
                    {"Spline", "0.99", "0.7"},
                    {"Power", "0.93", "2.2"},
                    {"Log", "0.88", "4.0"}};
    for (const std::size_t rows : {3, 5}) {
        Page page = letter_page();
        rows_at(page, 100, {92, 200, 260}, {{"Model", "R2", "Error"}});
        rows_at(page, 114, {50, 200, 260}, {body.begin(), body.begin() + rows});
        Rows expected{{"Model", "R2", "Error"}};
        expected.insert(expected.end(), body.begin(), body.begin() + rows);
        EXPECT_EQ(found(page), json(expected));
    }
}

// A spreadsheet printed as it is: headers flush left in their cells, figures flush right, so
// each header starts a little left of the white before its figures.
TEST(EngineRules, HeadersFlushLeftOverFiguresFlushRight) {
    Page page = letter_page();
    const Rows rows{{"Product", "Q1", "Q2", "Q3"},  {"Chairs", "57", "57", "89"},
                    {"Cabinets", "41", "34", "30"}, {"Stools", "80", "35", "97"},
                    {"Lamps", "27", "59", "33"},    {"Desks", "26", "85", "71"}};
    rows_at(page, 100, {50, 117, 147, 177}, {rows[0]});
    rows_at(page, 114, {50, 128, 158, 188}, {rows.begin() + 1, rows.end()});
    EXPECT_EQ(found(page), json(rows));
    // Below the header, text reaching over the white into the next column stays where it
    // starts: an indented section number is no header, with its page number apart or led to.
    for (const std::string leader : {"", " ........"}) {
        Page contents = letter_page();
        Rows sections{{"1", "Overview", "6"},
                      {"2", "Roads", "6"},
                      {"2.1", "Road model", "7"},
                      {"3", "Model", "8"},
                      {"4", "Bridges", "9"}};
        if (!leader.empty()) {
            for (auto& section : sections)
                section = {section[0], section[1] + leader + " " + section[2]};
        }
        rows_at(contents, 100, {50, 70, 200}, {sections.begin(), sections.begin() + 2});
        rows_at(contents, 128, {60, 90, 200}, {sections[2]});
        rows_at(contents, 142, {50, 70, 200}, {sections.begin() + 3, sections.end()});
        if (!leader.empty()) {
            for (auto& section : sections)
                section[1] = tables::engine::without_leaders(section[1]);
        }
        EXPECT_EQ(found(contents), json(sections));
    }
}

// Headers centred in wide cells over figures set flush right, under a line of group headers:
// each header stands in the white before its figures, nearer them than the column before.
TEST(EngineRules, HeadersCentredOverFiguresFlushRight) {
    Page page = letter_page();
    rows_at(page, 86, {248, 388}, {{"2023", "2024"}});
    rows_at(page, 100, {102, 210, 280, 350, 420}, {{"Branch", "Staff", "Sales", "Staff", "Sales"}});
    const Rows body{{"Harbour", "31", "9,271", "32", "7,502"},
                    {"Old Town", "35", "9,723", "15", "3,125"},
                    {"Station", "35", "7,894", "14", "1,642"}};
    for (std::size_t r = 0; r < body.size(); ++r) {
        const double y = 114 + 14 * static_cast<double>(r);
        text(page, 53, y, body[r][0]);
        for (std::size_t c = 1; c < body[r].size(); ++c) {
            const double end = 257 + 70 * static_cast<double>(c - 1);
            text(page, end - advance * 10 * static_cast<double>(body[r][c].size()), y, body[r][c]);
        }
    }
    Rows expected{{"", "2023", "", "2024", ""}, {"Branch", "Staff", "Sales", "Staff", "Sales"}};
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(found(page), json(expected));
}

// Figures flush right against text or figures flush left, closer than a blank's width, as
// spreadsheets print them: two columns when several lines start the text at one place, and
// the header starts a word there or the text is figures too. A number inside a label ("Lot 1
// Cement") parts no cell.
TEST(EngineRules, FiguresFlushRightAgainstTextFlushLeft) {
    Page page = letter_page();
    const Rows rows{{"Date", "Account", "Description", "Debit"},
                    {"2024-01-03", "6100", "Travel", "10"},
                    {"2024-01-09", "5200", "Phone", "321"},
                    {"2024-02-01", "4000", "Office supplies", "201"},
                    {"2024-02-14", "6100", "Rent", "667"}};
    rows_at(page, 100, {50, 120, 170, 260}, {rows[0]});
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const double y = 100 + 14 * static_cast<double>(r);
        auto flush_right = [&](double end, const std::string& figure) {
            text(page, end - advance * 10 * static_cast<double>(figure.size()), y, figure);
        };
        flush_right(116, rows[r][0]);
        flush_right(167.5, rows[r][1]);
        text(page, 170, y, rows[r][2]);
        flush_right(290, rows[r][3]);
    }
    EXPECT_EQ(found(page), json(rows));
    Page lots = letter_page();
    const Rows numbered{
        {"Lot", "Qty"}, {"Lot 1 Cement", "40"}, {"Lot 2 Sand", "12"}, {"Lot 3 Gravel", "9"}};
    rows_at(lots, 100, {50, 200}, numbered);
    EXPECT_EQ(found(lots), json(numbered));
    Page shares = letter_page();
    const Rows growth{{"Branch", "Sales", "Growth"},
                      {"Harbour", "3271", "0.5%"},
                      {"Old Town", "1986", "-6.5%"},
                      {"Station", "6791", "3.2%"}};
    rows_at(shares, 100, {50, 122, 182}, {growth[0]});
    for (std::size_t r = 1; r < growth.size(); ++r) {
        const double y = 100 + 14 * static_cast<double>(r);
        text(shares, 50, y, growth[r][0]);
        text(shares, 167.5 - advance * 10 * 4, y, growth[r][1]);
        text(shares, 170, y, growth[r][2]);
    }
    EXPECT_EQ(found(shares), json(growth));
}

// More white between two lines than twice their size ends a table; a table set with its rows
// one and a half sizes apart stays one.
TEST(EngineRules, WideWhiteBetweenLinesEndsATable) {
    Page page = letter_page();
    const Rows first{{"North", "12", "14"}, {"South", "8", "9"}, {"East", "15", "11"}};
    const Rows second{{"Pumps", "4", "7"}, {"Fans", "12", "3"}, {"Motors", "2", "5"}};
    rows_at(page, 100, {50, 150, 250}, first, 25);
    rows_at(page, 185, {50, 150, 250}, second, 25);
    EXPECT_EQ(found(page), json_tables({first, second}));
}

// Rows set wide apart at one steady step (office programs print a paragraph's space after
// every cell) are one table; a line further on than that step is not one of its rows.
TEST(EngineRules, RowsSetWideApartAtOneStepStayOneTable) {
    Page page = letter_page();
    const Rows rows{{"Branch", "Staff", "Sales"},
                    {"Harbour", "24", "3,271"},
                    {"Old Town", "7", "1,986"},
                    {"Station", "10", "6,791"}};
    rows_at(page, 100, {50, 150, 250}, rows, 31);
    const Rows apart{{"Pumps", "4", "7"}, {"Fans", "12", "3"}};
    rows_at(page, 100 + 3 * 31 + 45, {50, 150, 250}, apart, 14);
    EXPECT_EQ(found(page), json_tables({rows, apart}));
}

// A long label ends less than a letter's width before the next column; with no running
// text on the page that white is still a column gap, not a blank between words.
TEST(EngineRules, LongLabelCloseToTheNextColumn) {
    Page page = letter_page();
    for (double y : {88.0, 103.0, 145.0})
        rule(page, 45, y, 400, y);
    const Rows rows{{"Animal", "Action", "Result"},
                    {"Cat", "Says", "Meow"},
                    {"Parastratiosphecomyiastratiosph", "Says", "bzzzzzzz"},
                    {"Fox", "Says", "Ring"}};
    rows_at(page, 100, {50, 245, 320}, rows);
    EXPECT_EQ(found(page), json(rows));
}

// A wide white gap parts no tables when the columns on one side of it start with years rather
// than labels: that side is no table of its own.
TEST(EngineRules, WideGapBesideYearsStaysOneTable) {
    const Rows years_left{{"Year", "Staff", "Unit", "Town"},
                          {"2021", "12", "Sales", "Lyon"},
                          {"2022", "14", "Audit", "Graz"},
                          {"2023", "9", "Legal", "Porto"}};
    const Rows years_right{{"Unit", "Town", "Year", "Staff"},
                           {"Sales", "Lyon", "2021", "12"},
                           {"Audit", "Graz", "2022", "14"},
                           {"Legal", "Porto", "2023", "9"}};
    for (const auto& [rows, xs] :
         {std::pair{years_left, std::vector<double>{50, 100, 250, 320}},
          std::pair{years_right, std::vector<double>{50, 110, 250, 300}}}) {
        Page page = letter_page();
        rows_at(page, 100, xs, rows);
        EXPECT_EQ(found(page), json(rows));
    }
}

// Two tables side by side, each ruled between its rows by rules of its own that stop short
// of the other: parted where the rules part, though the white between them is narrow. Two
// lines with a label and a value between two rules are one row of wrapped cells.
TEST(EngineRules, SideBySideTablesPartedWhereTheirRulesPart) {
    Page page = letter_page();
    for (double y : {88.0, 103.0, 131.0, 145.0})
        rule(page, 45, y, 232, y);
    for (double y : {82.0, 97.0, 111.0, 139.0})
        rule(page, 240, y, 440, y);
    rows_at(page, 100, {50, 130, 190}, {{"Animal", "Action", "Sound"}});
    rows_at(page, 114, {50, 130, 190}, {{"Dogs and", "Says", "Woof"}, {"wolves", "", "Ruff"}}, 12);
    rows_at(page, 142, {50, 130, 190}, {{"Fox", "Says", "Ring"}});
    rows_at(page, 94, {245, 325, 385}, {{"Animal", "Action", "Sound"}, {"Cat", "Says", "Meow"}});
    rows_at(page, 122, {245, 325, 385}, {{"Donkey", "Says", "Hee"}, {"and mule", "", "Haw"}}, 12);
    const Rows left{{"Animal", "Action", "Sound"},
                    {"Dogs and\nwolves", "Says", "Woof\nRuff"},
                    {"Fox", "Says", "Ring"}};
    const Rows right{{"Animal", "Action", "Sound"},
                     {"Cat", "Says", "Meow"},
                     {"Donkey\nand mule", "Says", "Hee\nHaw"}};
    EXPECT_EQ(found(page), json_tables({left, right}));
}

// Rules above and below the header and at the bottom only: the body lines are rows.
TEST(EngineRules, RulesAroundTheHeaderOnly) {
    Page page = letter_page();
    rule(page, 50, 90, 350, 90);
    rule(page, 50, 104, 350, 104);
    rule(page, 50, 160, 350, 160);
    for (double x : {50.0, 150.0, 250.0, 350.0})
        rule(page, x, 90, x, 160);
    const Rows rows{{"Country", "Replies", "Total"},
                    {"Austria", "77", "78"},
                    {"Belgium", "159", "161"},
                    {"Croatia", "144", "144"}};
    rows_at(page, 100, {55, 155, 255}, {rows[0]});
    rows_at(page, 118, {55, 155, 255}, {rows.begin() + 1, rows.end()});
    EXPECT_EQ(found(page), json(rows));
}

// The common report styles of partial rulings over one table of figures: each gives the rows
// and columns as printed.
struct RulingCase {
    const char* name;
    std::function<void(Page&, const std::vector<double>& below_rows)> rules;
};

class PartialRulings : public testing::TestWithParam<RulingCase> {};

TEST_P(PartialRulings, GiveTheTableAsPrinted) {
    Rows rows{{"Region", "2023", "2024"}};
    for (int i = 1; i <= 10; ++i)
        rows.push_back({"District " + std::to_string(i), std::to_string(100 + 7 * i),
                        std::to_string(90 + 11 * i)});
    rows.push_back({"Total", "1,385", "1,505"});
    Page page = letter_page();
    std::vector<double> below_rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = 100 + 16 * static_cast<double>(r);
        rows_at(page, y, {50, 155, 235}, {rows[r]});
        below_rows.push_back(y + 5);
    }
    GetParam().rules(page, below_rows);
    EXPECT_EQ(found(page), json(rows));
}

void across(Page& page, double y) {
    rule(page, 45, y, 305, y);
}

void down(Page& page, double x, const std::vector<double>& below_rows) {
    rule(page, x, 88, x, below_rows.back());
}

INSTANTIATE_TEST_SUITE_P(
    Styles, PartialRulings,
    testing::Values(
        RulingCase{"AroundTheHeaderAndAtTheBottom",
                   [](Page& page, const std::vector<double>& below) {
                       for (double y : {88.0, below.front(), below.back()})
                           across(page, y);
                   }},
        RulingCase{"BoxedHeaderWithColumnRulesDown",
                   [](Page& page, const std::vector<double>& below) {
                       for (double y : {88.0, below.front(), below.back()})
                           across(page, y);
                       for (double x : {45.0, 145.0, 225.0, 305.0})
                           down(page, x, below);
                   }},
        RulingCase{"LabelColumnRuleAndTotalRule",
                   [](Page& page, const std::vector<double>& below) {
                       for (double y : {88.0, below.front(), below[below.size() - 2], below.back()})
                           across(page, y);
                       down(page, 145, below);
                   }},
        RulingCase{"RuleEveryFiveRows",
                   [](Page& page, const std::vector<double>& below) {
                       for (double y : {88.0, below[0], below[5], below[10], below[11]})
                           across(page, y);
                   }},
        RulingCase{"RuleEveryFiveRowsInAFrame",
                   [](Page& page, const std::vector<double>& below) {
                       for (double y : {88.0, below[0], below[5], below[10], below[11]})
                           across(page, y);
                       for (double x : {45.0, 305.0})
                           down(page, x, below);
                   }}),
    [](const testing::TestParamInfo<RulingCase>& info) { return info.param.name; });

// Row labels set left of a grid ruled around the figures only belong to the table; running
// text beside a grid does not.
TEST(EngineRules, RowLabelsLeftOfARuledGrid) {
    Page page = letter_page();
    grid_rules(page, {150, 210, 270}, {88, 103, 117, 131, 145});
    rows_at(page, 100, {155, 215}, {{"2023", "2024"}, {"12", "14"}, {"8", "9"}, {"15", "11"}});
    Page labelled = page;
    rows_at(labelled, 114, {80}, {{"North"}, {"South"}, {"East coast"}});
    EXPECT_EQ(found(labelled), json({{"", "2023", "2024"},
                                     {"North", "12", "14"},
                                     {"South", "8", "9"},
                                     {"East coast", "15", "11"}}));
    Page beside_text = page;
    rows_at(beside_text, 100, {-30},
            {{"The figures on the right are"},
             {"the counts of offices open at"},
             {"the end of each year in the"},
             {"region."}});
    const Rows figures{{"2023", "2024"}, {"12", "14"}, {"8", "9"}, {"15", "11"}};
    EXPECT_EQ(found(beside_text), json(figures));
    Page out_of_line = page;
    rows_at(out_of_line, 107, {80}, {{"Note:"}, {"estimates"}});
    EXPECT_EQ(found(out_of_line), json(figures));
    Page ruled_left = page;
    grid_rules(ruled_left, {20, 80, 145}, {88, 103, 117, 131, 145});
    const Rows left{{"Code", "Kind"}, {"A1", "full"}, {"A2", "part"}, {"A3", "full"}};
    rows_at(ruled_left, 100, {25, 110}, left);
    EXPECT_EQ(found(ruled_left), json_tables({left, figures}));
}

// A title row inside the frame, over all columns, and a header spanning the value columns
// are rows of the table.
TEST(EngineRules, TitleRowAndSpanningHeaderStayRows) {
    Page page = letter_page();
    for (double y : {74.0, 88.0, 103.0, 117.0, 131.0, 145.0})
        rule(page, 45, y, 345, y);
    for (double x : {45.0, 345.0})
        rule(page, x, 74, x, 145);
    for (double x : {145.0, 245.0})
        rule(page, x, 88, x, 145);
    rows_at(page, 85, {50}, {{"Table 4: Staff by unit"}});
    rows_at(page, 100, {50, 150, 250}, staff);
    tables::engine::Table expected{{"Table 4: Staff by unit", std::nullopt, std::nullopt}};
    for (const auto& row : staff)
        expected.push_back(tables::engine::Row(row.begin(), row.end()));
    EXPECT_EQ(found(page), tables::engine::to_json({expected}));

    Page unruled = letter_page();
    rows_at(unruled, 86, {150}, {{"Staff numbers"}});
    rows_at(unruled, 100, {50, 150, 250},
            {{"Unit", "2023", "2024"}, {"Sales", "12", "14"}, {"Audit", "8", "9"}});
    EXPECT_EQ(found(unruled), tables::engine::to_json({{{"", "Staff numbers", std::nullopt},
                                                        {"Unit", "2023", "2024"},
                                                        {"Sales", "12", "14"},
                                                        {"Audit", "8", "9"}}}));
}

// Two lines side by side in a ruled row are wrapped cells, not two rows.
TEST(EngineRules, TwoAlignedLinesInARuledRowStayOneRow) {
    Page page = letter_page();
    for (double y : {90.0, 104.0, 132.0, 146.0})
        rule(page, 50, y, 350, y);
    for (double x : {50.0, 200.0, 350.0})
        rule(page, x, 90, x, 146);
    rows_at(page, 100, {55, 205}, {{"Project", "Institution"}});
    rows_at(page, 114, {55, 205},
            {{"Public information", "North Carolina"}, {"and policy", "University"}});
    rows_at(page, 142, {55, 205}, {{"Food research", "Michigan"}});
    EXPECT_EQ(found(page), json({{"Project", "Institution"},
                                 {"Public information\nand policy", "North Carolina\nUniversity"},
                                 {"Food research", "Michigan"}}));
}

// A box around each group of rows, the group's label on its first line only: every line of
// figures is a row. Without a figure on every line the box's lines are wrapped cells.
TEST(EngineRules, RowsBoxedInGroupsUnderTheirLabel) {
    const std::vector<double> xs{50.0, 130.0, 230.0, 290.0};
    auto boxed = [&](const Rows& body) {
        Page page = letter_page();
        grid_rules(page, xs, {88, 104, 160, 216});
        rows_at(page, 100, {55, 135, 235}, {{"Region", "City", "Stores"}});
        rows_at(page, 116, {55, 135, 235}, body);
        return page;
    };
    const Rows groups{{"North", "Oslo", "6"}, {"", "Bergen", "2"},        {"", "Tromsø", "22"},
                      {"", "Bodø", "18"},     {"South", "Arendal", "13"}, {"", "Mandal", "19"},
                      {"", "Grimstad", "22"}, {"", "Lillesand", "27"}};
    Rows expected{{"Region", "City", "Stores"}};
    expected.insert(expected.end(), groups.begin(), groups.end());
    EXPECT_EQ(found(boxed(groups)), json(expected));

    Rows worded = groups;
    worded[2][2] = "none";
    worded[6][2] = "none";
    EXPECT_EQ(found(boxed(worded)),
              json({{"Region", "City", "Stores"},
                    {"North", "Oslo\nBergen\nTromsø\nBodø", "6\n2\nnone\n18"},
                    {"South", "Arendal\nMandal\nGrimstad\nLillesand", "13\n19\nnone\n27"}}));
}

// A header box ruled around each group of columns only, a group header over its sub-headers
// inside: the sub-headers are a row of their own, each over its column.
TEST(EngineRules, GroupHeaderOverSubHeadersInOneRuledBox) {
    Page page = letter_page();
    const std::vector<double> xs{50, 130, 190, 250, 310, 370};
    for (double y : {74.0, 104.0, 118.0, 132.0})
        rule(page, xs.front(), y, xs.back(), y);
    for (double x : {50.0, 130.0, 250.0, 370.0})
        rule(page, x, 74, x, 132);
    for (double x : {190.0, 310.0})
        rule(page, x, 104, x, 132);
    rows_at(page, 86, {178, 298}, {{"2023", "2024"}});
    const Rows rows{{"Branch", "Staff", "Sales", "Staff", "Sales"},
                    {"Harbour", "31", "9,271", "32", "7,502"},
                    {"Old Town", "35", "9,723", "15", "3,125"}};
    rows_at(page, 100, {55, 135, 195, 255, 315}, rows);
    tables::engine::Table expected{{"", "2023", std::nullopt, "2024", std::nullopt}};
    for (const auto& row : rows)
        expected.push_back(tables::engine::Row(row.begin(), row.end()));
    EXPECT_EQ(found(page), tables::engine::to_json({expected}));
}

// Vertical rules through the header only: the body's values still part at them.
TEST(EngineRules, ColumnRulesThroughTheHeaderOnly) {
    Page page = letter_page();
    rule(page, 50, 90, 350, 90);
    rule(page, 50, 104, 350, 104);
    rule(page, 50, 160, 350, 160);
    for (double x : {50.0, 150.0, 250.0, 350.0})
        rule(page, x, 90, x, 104);
    rule(page, 50, 104, 50, 160);
    rule(page, 350, 104, 350, 160);
    const Rows rows{{"Region", "2014", "2013"},
                    {"North", "2.6", "3.2"},
                    {"South", "0.7", "1.3"},
                    {"East", "2.5", "3.4"}};
    rows_at(page, 100, {55, 155, 255}, {rows[0]});
    rows_at(page, 118, {55, 155, 255}, {rows.begin() + 1, rows.end()});
    EXPECT_EQ(found(page), json(rows));
}

// A ruled frame whose columns have no rules between them: white gaps down a column part it.
TEST(EngineRules, ColumnsWithoutRulesInsideAFrame) {
    Page page = letter_page();
    for (double y : {90.0, 104.0, 118.0, 132.0, 146.0})
        rule(page, 50, y, 350, y);
    rule(page, 50, 90, 50, 146);
    rule(page, 250, 90, 250, 146);
    rule(page, 350, 90, 350, 146);
    const Rows rows{{"Animal", "Action", "Result"},
                    {"Cat", "Says", "Meow"},
                    {"Dog", "Says", "Woof"},
                    {"Fox", "Says", "Ring"}};
    rows_at(page, 100, {55, 100, 255}, rows);
    EXPECT_EQ(found(page), json(rows));
}

// An upright drawing turned by `rotation` quarter turns onto a page, as a table set sideways.
Page turned(const Page& drawn, int rotation) {
    Page page = letter_page();
    const double shift = 800;
    auto place = [&](double x0, double y0, double x1, double y1) {
        const auto box = tables::engine::on_page({x0, y0, x1, y1}, rotation);
        return tables::engine::Box{box.left + shift, box.top + shift, box.right + shift,
                                   box.bottom + shift};
    };
    for (Glyph glyph : drawn.glyphs) {
        const auto box = place(glyph.x0, glyph.top, glyph.x1, glyph.bottom);
        glyph.x0 = box.left, glyph.top = box.top, glyph.x1 = box.right, glyph.bottom = box.bottom;
        glyph.rotation = (glyph.rotation + rotation) & 3;
        page.glyphs.push_back(glyph);
    }
    for (const auto& segment : drawn.segments) {
        const auto box = place(segment.x0, segment.y0, segment.x1, segment.y1);
        page.segments.push_back({box.left, box.top, box.right, box.bottom});
    }
    return page;
}

// A table turned a quarter (either way) on an upright page, ruled or not: found and read in
// its own direction, as a person turning the page would.
class TurnedTable : public testing::TestWithParam<int> {};

TEST_P(TurnedTable, ReadsInItsOwnDirection) {
    Page unruled = letter_page();
    rows_at(unruled, 100, {50, 150, 250}, staff);
    EXPECT_EQ(found(turned(unruled, GetParam())), json(staff));
    // Ruled, with a cell of two lines beside figures set between them.
    Page ruled = letter_page();
    grid_rules(ruled, {45, 145, 245, 345}, {88, 103, 131, 145, 159});
    rows_at(ruled, 100, {50, 150, 250}, {staff[0]});
    rows_at(ruled, 121, {50, 250}, {{"Müller", "12"}});
    rows_at(ruled, 115, {150}, {{"Sales and"}, {"marketing"}}, 12);
    rows_at(ruled, 142, {50, 150, 250}, {staff.begin() + 2, staff.end()});
    Rows rows = staff;
    rows[1][1] = "Sales and\nmarketing";
    EXPECT_EQ(found(turned(ruled, GetParam())), json(rows));
}

INSTANTIATE_TEST_SUITE_P(Quarters, TurnedTable, testing::Values(1, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? "ReadsDownwards" : "ReadsUpwards";
                         });

// Text set sideways, reading upwards from y with its baseline at x.
void upward_text(Page& page, double x, double y, const std::string& utf8, double size = 10) {
    for (const std::string& c : characters(utf8)) {
        if (c != " ")
            page.glyphs.push_back(
                {c, x - 0.8 * size, y - advance * size, x + 0.2 * size, y, size, 3, 0});
        y -= advance * size;
    }
}

// Headers set sideways above upright figures: the table stays upright, each header read in
// its own direction, though the headers hold most of the letters.
TEST(EngineRules, SidewaysHeadersLeaveTheTableUpright) {
    Page page = letter_page();
    grid_rules(page, {50, 110, 170, 230}, {30, 200, 215, 230, 245});
    text(page, 55, 195, "Unit");
    upward_text(page, 145, 195, "Staff at the start of year");
    upward_text(page, 205, 195, "Staff who left in the year");
    const Rows body{{"Sales", "12", "3"}, {"Audit", "5", "1"}, {"Legal", "7", "2"}};
    rows_at(page, 211, {55, 115, 175}, body, 15);
    Rows rows{{"Unit", "Staff at the start of year", "Staff who left in the year"}};
    rows.insert(rows.end(), body.begin(), body.end());
    EXPECT_EQ(found(page), json(rows));
}

struct BidiCase {
    const char* name;
    const char* drawn;
    const char* read;
};

class LogicalOrder : public testing::TestWithParam<BidiCase> {};

TEST_P(LogicalOrder, ReadsAsWritten) {
    EXPECT_EQ(tables::engine::logical_order(GetParam().drawn), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogicalOrder,
    testing::Values(BidiCase{"Latin", "Total 12", "Total 12"}, BidiCase{"Hebrew", "םולש", "שלום"},
                    BidiCase{"HebrewWithNumber", "2014 תנש", "שנת 2014"},
                    BidiCase{"HebrewWithNumberAndLatin", "abc 123 םולש", "שלום 123 abc"},
                    BidiCase{"HebrewInsideLatin", "Total םלוע 123 םולש amount",
                             "Total שלום 123 עולם amount"},
                    BidiCase{"ArabicBrackets", "(ةنس) ريرقت", "تقرير (سنة)"}),
    [](const testing::TestParamInfo<BidiCase>& info) { return info.param.name; });

// Cells of a table set right to left come out in reading order.
TEST(EngineRules, RightToLeftCells) {
    Page page = letter_page();
    rows_at(page, 100, {50, 150, 250},
            {{"2014", "2013", "ףיעס"}, {"2.6", "3.2", "ללכ ךס"}, {"0.7", "1.3", "שפנל"}});
    EXPECT_EQ(found(page),
              json({{"2014", "2013", "סעיף"}, {"2.6", "3.2", "סך כלל"}, {"0.7", "1.3", "לנפש"}}));
}

} // namespace
