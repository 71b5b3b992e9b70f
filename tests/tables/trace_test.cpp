/*
 * Runs the table finder over pages drawn in memory and checks the record it leaves in a Trace. A
 * test passes the address of its Trace to page_tables, which appends one PassRecord per pass;
 * names, pass_named and produced then read that record back. The first test also runs the finder
 * untraced on the same page and compares the two results as JSON. The last test builds a trace by
 * hand, so it checks the JSON form apart from the finder.
 */
#include "tables/engine/json.h"
#include "tables/engine/page_tables.h"
#include "tests/tables/drawn_page.h"

#include <gtest/gtest.h>

// The trace of the finder's passes: every pass in the order run, by name, with what it
// produced and what it dropped and why; tracing changes no table.
namespace {

using namespace drawn_page;
using tables::engine::PassRecord;
using tables::engine::Trace;

std::vector<std::string> names(const Trace& trace) {
    std::vector<std::string> out;
    for (const PassRecord& pass : trace.passes)
        out.push_back(pass.name);
    return out;
}

// Returns the first record of that name, or null when no such pass was recorded. The pointer leads
// into trace.passes, so it holds only while the trace lives and its list is not changed.
const PassRecord* pass_named(const Trace& trace, const std::string& name) {
    for (const PassRecord& pass : trace.passes) {
        if (pass.name == name)
            return &pass;
    }
    return nullptr;
}

// Gives -1 for a count the pass did not record, which keeps "not recorded" apart from a recorded
// 0.
double produced(const PassRecord& pass, const std::string& what) {
    for (const auto& [name, count] : pass.produced) {
        if (name == what)
            return count;
    }
    return -1;
}

// A ruled table of 3 x 3 above an unruled one of 4 x 3.
Page two_tables() {
    Page page = letter_page();
    // Four x and four y positions bound 3 x 3 cells. The text rows must fall between the rules:
    // the first at 75 lies in the band 60 to 80, the last at 115 in the band 100 to 120.
    grid_rules(page, {50, 150, 250, 350}, {60, 80, 100, 120});
    rows_at(page, 75, {55, 155, 255}, {{"Code", "Item", "Qty"}, {"A1", "Bolt", "4"}}, 20);
    rows_at(page, 115, {55, 155, 255}, {{"A2", "Nut", "9"}});
    rows_at(page, 300, {50, 150, 250},
            {{"Name", "Unit", "Staff"},
             {"Ada", "Sales", "12"},
             {"Bo", "Audit", "3"},
             {"Cy", "Legal", "7"}});
    return page;
}

TEST(Trace, ListsThePassesInTheOrderRunWithWhatTheyProduced) {
    Trace trace;
    const auto traced = tables::engine::page_tables(two_tables(), {}, &trace);
    EXPECT_EQ(tables::engine::to_json(traced),
              tables::engine::to_json(tables::engine::page_tables(two_tables())));
    // The comparison is exact, so adding, renaming or moving a pass that runs on this page means
    // changing this list too. Each name stands here once, although the page holds two tables.
    const std::vector<std::string> expected{"merge_rulings",
                                            "connected_rules",
                                            "make_grid",
                                            "table_rotation",
                                            "with_group_headers_parted",
                                            "with_reopened_columns",
                                            "with_unruled_rows",
                                            "with_unruled_columns",
                                            "grid_table",
                                            "without_empty_last_rows",
                                            "lattice_tables",
                                            "text_lines",
                                            "page_columns",
                                            "candidate_regions",
                                            "joined_sections",
                                            "layout_of",
                                            "attach_heading",
                                            "region_table",
                                            "stream_tables",
                                            "without_charts",
                                            "reading_order",
                                            "without_leaders"};
    EXPECT_EQ(names(trace), expected);
    // The counts follow from two_tables: four rules each way, 3 x 3 = 9 ruled cells, four unruled
    // rows, and both tables still there after the chart check.
    EXPECT_EQ(produced(*pass_named(trace, "merge_rulings"), "horizontal"), 4);
    EXPECT_EQ(produced(*pass_named(trace, "merge_rulings"), "vertical"), 4);
    EXPECT_EQ(produced(*pass_named(trace, "grid_table"), "cells"), 9);
    EXPECT_EQ(produced(*pass_named(trace, "region_table"), "rows"), 4);
    EXPECT_EQ(produced(*pass_named(trace, "without_charts"), "tables"), 2);
}

TEST(Trace, SaysWhatWasDroppedAndWhy) {
    Page page = letter_page();
    // A chart's grid: ruled, its cells nearly all empty.
    std::vector<double> xs, ys;
    // Seven rules each way, x from 50 to 290 and y from 100 to 220, make 6 x 6 = 36 cells, of
    // which the two texts below fill only two.
    for (int i = 0; i <= 6; ++i) {
        xs.push_back(50 + 40 * i);
        ys.push_back(100 + 20 * i);
    }
    grid_rules(page, xs, ys);
    text(page, 55, 115, "10");
    text(page, 95, 135, "20");
    Trace trace;
    EXPECT_TRUE(tables::engine::page_tables(page, {}, &trace).empty());
    const PassRecord* dropped = pass_named(trace, "filled_enough");
    // Asserted rather than expected, as the lines below read through the pointer and take the
    // front of the list.
    ASSERT_NE(dropped, nullptr);
    ASSERT_EQ(dropped->dropped.size(), 1u);
    EXPECT_NE(dropped->dropped.front().first.find("6 rows and 6 columns"), std::string::npos);
    EXPECT_NE(dropped->dropped.front().second.find("chart"), std::string::npos);
}

TEST(Trace, IsOneJsonObjectPerPage) {
    tables::engine::PageTrace page{3, {}, {}};
    page.trace.passes.push_back({"merge_rulings", {{"horizontal", 2}}, {}});
    // The quotes in the reason must come out escaped. The two records also show that an empty list
    // leaves no key: the first has no "dropped", the second no counts, while the page's empty
    // "tables" is still written.
    page.trace.passes.push_back({"drop_title", {}, {{"its first line", "the table's \"title\""}}});
    EXPECT_EQ(tables::engine::to_json(page),
              "{\"page\": 3, \"passes\": [{\"name\": \"merge_rulings\", \"horizontal\": 2}, "
              "{\"name\": \"drop_title\", \"dropped\": [{\"what\": \"its first line\", \"why\": "
              "\"the table's \\\"title\\\"\"}]}], \"tables\": []}");
}

} // namespace
