#include "tables/engine/continued_tables.h"
#include "tests/tables/drawn_page.h"

#include <gtest/gtest.h>

// Kinds of page that real documents bring, drawn on invented content: each case fails when the
// rule that reads it right is taken out.
namespace {

using namespace drawn_page;
using tables::engine::Table;

// A ruled depot table whose header row is two lines in a tall box, its top-left cell empty.
// With `shaded`, every cell is filled, the empty one too, as office programs shade a table.
Page depot_table(bool shaded) {
    Page page = letter_page();
    const std::vector<double> xs{72, 130, 190, 250, 310}, ys{92, 142, 156, 170, 184, 198};
    if (shaded) {
        for (std::size_t c = 0; c + 1 < xs.size(); ++c)
            for (std::size_t r = 0; r + 1 < ys.size(); ++r)
                page.fills.push_back({xs[c], ys[r], xs[c + 1], ys[r + 1]});
    }
    grid_rules(page, xs, ys);
    rows_at(page, 110, {134, 194, 254}, {{"North", "South", "East"}, {"depot", "depot", "depot"}},
            13);
    rows_at(
        page, 152, {76, 134, 194, 254},
        {{"Jan", "412", "508", "391"}, {"Feb", "377", "610", "402"}, {"Mar", "455", "530", "388"}},
        14);
    return page;
}

// The depot table as read, with no row for the empty box ruled below its last row.
const Rows depots{{"", "North\ndepot", "South\ndepot", "East\ndepot"},
                  {"Jan", "412", "508", "391"},
                  {"Feb", "377", "610", "402"},
                  {"Mar", "455", "530", "388"}};

TEST(DocumentKinds, ShadedEmptyCellOfARuledTableIsNoChart) {
    EXPECT_EQ(found(depot_table(false)), json(depots));
    EXPECT_EQ(found(depot_table(true)), json(depots));
}

// Two columns of running text, then a table across the page whose column gap lies where the
// gutter between the text columns was.
TEST(DocumentKinds, TableAcrossThePageBelowTwoColumnsOfTextStaysWhole) {
    Page page = letter_page();
    for (int line = 0; line < 6; ++line) {
        const double y = 100 + 12 * line;
        text(page, 50, y, "the text of each column runs on");
        text(page, 320, y, "the text of each column runs on");
    }
    const Rows batches{{"Sample", "Batch", "Yield", "Mass", "A (%)", "B (%)"},
                       {"S-13", "K1", "14.3", "781", "93.6", "13.1"},
                       {"S-16", "K2", "17.6", "892", "81.2", "16.1"},
                       {"S-19", "K3", "11.9", "1003", "84.5", "19.1"},
                       {"S-22", "K4", "14.2", "1114", "87.1", "2.1"}};
    rows_at(page, 220, {50, 140, 230, 330, 420, 510}, batches, 16);
    EXPECT_EQ(found(page), json(batches));
}

// Rules only between groups of three rows (booktabs midrules), the group's labels on its first
// row only: every line of figures is a row.
TEST(DocumentKinds, RowsBetweenGroupRulesStayRows) {
    Page page = letter_page();
    const Rows results{{"Site", "Method", "Dose", "Score 1", "Score 2"},
                       {"Site A", "Method 1", "Low", "0.8037", "0.9011"},
                       {"", "", "High", "0.8074", "0.9022"},
                       {"", "", "All", "0.8111", "0.9033"},
                       {"Site B", "Method 2", "Low", "0.8148", "0.9044"},
                       {"", "", "High", "0.8185", "0.9055"},
                       {"", "", "All", "0.8222", "0.9066"}};
    const std::vector<double> xs{50, 130, 210, 280, 350};
    rows_at(page, 100, xs, results, 12);
    for (double y : {88.0, 103.0, 139.0, 175.0})
        rule(page, 48, y, 400, y);
    EXPECT_EQ(found(page), json(results));
}

// The last piece of a table on its page: the header repeated, one row, a note below. Wide
// white between its columns parts no tables.
TEST(DocumentKinds, HeaderAndOneRowKeepEveryColumn) {
    Page page = letter_page();
    const Rows last{{"Region", "Product", "Units", "Price", "Revenue"},
                    {"R5", "Item 110", "120", "38.00", "4,560.00"}};
    // Headers set flush left, figures flush right under them.
    rows_at(page, 100, {50, 130, 270, 350, 450}, {last[0]});
    rows_at(page, 114, {50, 130, 312, 400, 500}, {last[1]});
    text(page, 50, 140, "Source: invented.");
    EXPECT_EQ(found(page), json(last));
}

// Group heads over two sub-headers each, the figures set flush right under the sub-headers:
// a sub-header standing alone over the white is its figures' header, not a column of its own.
TEST(DocumentKinds, SubHeadersUnderGroupHeadsKeepToTheirFigures) {
    Page page = letter_page();
    text(page, 196, 100, "Men");
    text(page, 340, 100, "Women");
    rows_at(page, 112, {50, 140, 210, 290, 360},
            {{"Age group", "Employed", "Unemployed", "Employed", "Unemployed"}});
    const Rows figures{{"20-29", "1,740", "70", "1,520", "60"},
                       {"30-39", "2,110", "72", "1,830", "62"},
                       {"40-49", "2,480", "74", "2,140", "64"},
                       {"50-59", "2,850", "76", "2,450", "66"}};
    for (std::size_t r = 0; r < figures.size(); ++r) {
        const double y = 126 + 14 * static_cast<double>(r);
        text(page, 50, y, figures[r][0]);
        text(page, 158, y, figures[r][1]);
        text(page, 258, y, figures[r][2]);
        text(page, 308, y, figures[r][3]);
        text(page, 408, y, figures[r][4]);
    }
    Rows expected{{"Age group", "Employed", "Unemployed", "Employed", "Unemployed"}};
    expected.insert(expected.end(), figures.begin(), figures.end());
    // Below the row of group heads, each sub-header over its own figures.
    auto tables = tables::engine::page_tables(page);
    ASSERT_EQ(tables.size(), 1u);
    tables.front().erase(tables.front().begin());
    EXPECT_EQ(tables::engine::to_json(tables), json(expected));
}

Table table(const Rows& rows) {
    Table out;
    for (const auto& row : rows)
        out.push_back(tables::engine::Row(row.begin(), row.end()));
    return out;
}

struct ContinuedCase {
    const char* name;
    std::vector<int> pages;
    std::vector<std::vector<Rows>> found; // by page
    std::vector<Rows> joined;
};

void PrintTo(const ContinuedCase& c, std::ostream* out) {
    *out << c.name;
}

class ContinuedTables : public testing::TestWithParam<ContinuedCase> {};

TEST_P(ContinuedTables, JoinWithTheirHeaderOnce) {
    const ContinuedCase& c = GetParam();
    std::vector<std::vector<Table>> found;
    for (const auto& page : c.found) {
        found.emplace_back();
        for (const Rows& rows : page)
            found.back().push_back(table(rows));
    }
    std::vector<Table> expected;
    for (const Rows& rows : c.joined)
        expected.push_back(table(rows));
    EXPECT_EQ(tables::engine::joined_over_pages(c.pages, found), expected);
}

const Rows first{{"Item", "Units"}, {"Bolt", "4"}, {"Nut", "9"}};
const Rows repeated{{"Item", "Units"}, {"Pin", "2"}};
const Rows unrepeated{{"Pin", "2"}};
const Rows other{{"Code", "Name", "Total"}, {"A1", "Sand", "12"}};

INSTANTIATE_TEST_SUITE_P(
    Pages, ContinuedTables,
    testing::Values(
        ContinuedCase{"HeaderRepeated",
                      {1, 2},
                      {{first}, {repeated}},
                      {{{"Item", "Units"}, {"Bolt", "4"}, {"Nut", "9"}, {"Pin", "2"}}}},
        ContinuedCase{"HeaderNotRepeated",
                      {1, 2},
                      {{first}, {unrepeated}},
                      {{{"Item", "Units"}, {"Bolt", "4"}, {"Nut", "9"}, {"Pin", "2"}}}},
        ContinuedCase{
            "OverThreePages",
            {4, 5, 6},
            {{first}, {repeated}, {repeated}},
            {{{"Item", "Units"}, {"Bolt", "4"}, {"Nut", "9"}, {"Pin", "2"}, {"Pin", "2"}}}},
        ContinuedCase{"OtherColumns", {1, 2}, {{first}, {other}}, {first, other}},
        ContinuedCase{"PagesApart", {1, 3}, {{first}, {repeated}}, {first, repeated}},
        ContinuedCase{"PageReadTwice", {2, 2}, {{first}, {first}}, {first, first}},
        ContinuedCase{
            "OnlyTheFirstTableOfThePage",
            {1, 2},
            {{other, first}, {repeated, unrepeated}},
            {other, {{"Item", "Units"}, {"Bolt", "4"}, {"Nut", "9"}, {"Pin", "2"}}, unrepeated}},
        ContinuedCase{"EmptyPageBetween", {1, 2, 3}, {{first}, {}, {repeated}}, {first, repeated}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
