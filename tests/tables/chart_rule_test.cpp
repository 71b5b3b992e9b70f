#include "tables/engine/charts.h"
#include "tables/engine/json.h"
#include "tables/engine/page_tables.h"
#include "tests/support/case_name.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// A chart is no table: its bars stand beside its labels. A table's shading lies under its text,
// and the table stays. Pages built glyph by glyph, text 10 points.
namespace {

using platform::page_content::Page;

constexpr double advance = 0.6; // of the size, per character
constexpr double size = 10;

// Text as drawn, left to right, from x with its baseline at y.
void text(Page& page, double x, double y, const std::string& ascii) {
    for (char c : ascii) {
        if (c != ' ')
            page.glyphs.push_back({std::string(1, c), x, y - 0.8 * size, x + advance * size,
                                   y + 0.2 * size, size, 0, 0});
        x += advance * size;
    }
}

void fill(Page& page, double x0, double top, double x1, double bottom) {
    page.fills.push_back({x0, top, x1, bottom});
}

// Rows of cells starting at the given x positions, 14 points apart from the baseline y.
void rows_at(Page& page, double y, const std::vector<double>& xs,
             const std::vector<std::vector<std::string>>& rows, double pitch = 14) {
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            text(page, xs[c], y, row[c]);
        y += pitch;
    }
}

Page letter_page() {
    Page page;
    page.width = 612;
    page.height = 792;
    return page;
}

// A bar chart's labels: the value axis on the left, each value above its bar, the categories
// under the bars. Bars `width` wide stand from under their value to the category line.
Page bar_chart(double width) {
    Page page = letter_page();
    rows_at(page, 100, {72, 150, 230, 310},
            {{"40", "38", "", ""},
             {"30", "", "27", ""},
             {"20", "", "", "18"},
             {"10", "", "", ""},
             {"0", "North", "South", "East"}});
    fill(page, 150, 103, 150 + width, 146);
    fill(page, 230, 117, 230 + width, 146);
    fill(page, 310, 131, 310 + width, 146);
    return page;
}

// Stacked bars, each part's value written in its middle.
Page stacked_bars() {
    Page page = letter_page();
    rows_at(page, 156, {72, 160, 240, 320},
            {{"20", "9", "", "7"},
             {"15", "", "", ""},
             {"10", "21", "12", "16"},
             {"5", "", "", ""},
             {"0", "North", "South", "East"}},
            21);
    fill(page, 156, 163, 196, 228);
    fill(page, 236, 184, 276, 228);
    fill(page, 316, 163, 356, 228);
    return page;
}

// Tables with shading under their text.
Page zebra_rows() {
    Page page = letter_page();
    rows_at(page, 100, {72, 160, 240},
            {{"Region", "Sales", "Costs"},
             {"North", "120", "80"},
             {"South", "95", "70"},
             {"East", "60", "41"},
             {"West", "77", "52"}});
    fill(page, 70, 103, 300, 117);
    fill(page, 70, 131, 300, 145);
    return page;
}

// A cell left empty and greyed, in rows of one line set wide apart.
Page empty_shaded_cell() {
    Page page = letter_page();
    rows_at(page, 100, {72, 160, 240},
            {{"Region", "Sales", "Costs"},
             {"North", "120", "80"},
             {"South", "", "70"},
             {"East", "60", "41"}},
            20);
    fill(page, 156, 124, 230, 144);
    return page;
}

// The label of a group of rows written at the top of its shaded cell.
Page group_label_on_shading() {
    Page page = letter_page();
    rows_at(page, 100, {72, 160, 240},
            {{"North", "Oslo", "12"},
             {"", "Bergen", "9"},
             {"", "Tromso", "4"},
             {"", "Bodo", "3"},
             {"", "Alta", "2"}});
    fill(page, 70, 88, 140, 160);
    return page;
}

// A table set on a shaded panel with wide white above and below it.
Page table_on_a_panel() {
    Page page = zebra_rows();
    page.fills.clear();
    fill(page, 50, 40, 400, 220);
    return page;
}

// A coloured stripe, narrower than a letter, down the white between two columns.
Page stripe_between_columns() {
    Page page = zebra_rows();
    page.fills.clear();
    fill(page, 140, 88, 145, 160);
    return page;
}

struct ChartCase {
    std::string name;
    std::function<Page()> page;
    bool table; // whether the page holds a table
};

void PrintTo(const ChartCase& c, std::ostream* out) {
    *out << c.name;
}

class ChartRule : public testing::TestWithParam<ChartCase> {};

TEST_P(ChartRule, ATableStaysAndAChartIsNone) {
    const Page page = GetParam().page();
    Page unfilled = page;
    unfilled.fills.clear();
    ASSERT_FALSE(tables::engine::page_tables(unfilled).empty()) << "no table even without fills";
    EXPECT_EQ(tables::engine::page_tables(page).empty(), !GetParam().table);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartRule,
    testing::Values(ChartCase{"bars beside their values", [] { return bar_chart(20); }, false},
                    ChartCase{"narrow bars", [] { return bar_chart(12); }, false},
                    ChartCase{"stacked bars with values in their middle", stacked_bars, false},
                    ChartCase{"zebra rows", zebra_rows, true},
                    ChartCase{"an empty shaded cell", empty_shaded_cell, true},
                    ChartCase{"a group label on shading", group_label_on_shading, true},
                    ChartCase{"a table on a shaded panel", table_on_a_panel, true},
                    ChartCase{"a stripe between columns", stripe_between_columns, true}),
    tests::PrintedCaseName());

} // namespace
