#include "tables/engine/lattice_passes.h"
#include "tables/engine/leaders.h"
#include "tables/engine/rulings.h"
#include "tables/engine/stream_passes.h"

#include <gtest/gtest.h>

// The passes of the table finders one by one, on words, cells and rules built directly.
namespace {

using tables::engine::Rule;
using tables::engine::Rulings;
using tables::engine::Settings;

const Settings settings{};

// Two lines of a borderless table as the row pass sees them: the row so far and the line
// below it, cell texts by column; where given, where the row's cells end, the widths of the
// line's first words and each column's room.
struct ContinuationCase {
    const char* name;
    std::vector<std::string> row, next;
    double gap; // points of white between them, at a 10-point size
    bool joins;
    std::vector<double> ends = {}, first_words = {}, rooms = {};
};

void PrintTo(const ContinuationCase& c, std::ostream* out) {
    *out << c.name;
}

class RowContinuation : public testing::TestWithParam<ContinuationCase> {};

tables::engine::stream::Cells cells(const std::vector<std::string>& texts, double top,
                                    const std::vector<double>& ends = {},
                                    const std::vector<double>& first_words = {}) {
    return {texts, std::vector<bool>(texts.size(), false), top, top + 10, ends, first_words};
}

TEST_P(RowContinuation, JoinsOnlyLinesThatCarryOnTheRowAbove) {
    const ContinuationCase& c = GetParam();
    const tables::engine::stream::Passes passes{settings};
    EXPECT_EQ(passes.continues(cells(c.row, 100, c.ends),
                               cells(c.next, 110 + c.gap, {}, c.first_words), 10, c.rooms),
              c.joins);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RowContinuation,
    testing::Values(
        ContinuationCase{
            "WrappedDescription", {"Bolt", "zinc plated", "12"}, {"", "and oiled", ""}, 2, true},
        ContinuationCase{
            "FarBelow", {"Bolt", "zinc plated", "12"}, {"", "and oiled", ""}, 12, false},
        ContinuationCase{
            "AmountUnderAnEmptyLabel", {"Bolt", "zinc", "12"}, {"", "nut", "7"}, 2, false},
        ContinuationCase{
            "TextWhereTheRowHadNone", {"Bolt", "", "12"}, {"", "plated", ""}, 2, false},
        ContinuationCase{"LowerCaseLabelAlone", {"Cost of", "12", "3"}, {"sales", "", ""}, 2, true},
        ContinuationCase{
            "UpperCaseLabelAlone", {"Cost of", "12", "3"}, {"Sales", "", ""}, 2, false},
        ContinuationCase{"ShortCellsUnderAnEmptyLabel",
                         {"Sales", "Ada", "Lead"},
                         {"", "Brook", "Agent"},
                         2,
                         false,
                         {80, 170, 270},
                         {0, 30, 30},
                         {145, 245, 280}},
        ContinuationCase{"CellsThatWrapUnderAnEmptyLabel",
                         {"A1", "Supply and fit new", "Work to be done"},
                         {"", "valves on pumps", "by May"},
                         2,
                         true,
                         {80, 230, 300},
                         {0, 36, 12},
                         {245, 245, 300}},
        ContinuationCase{"OneShortCellUnderAnEmptyLabel",
                         {"Pumps", "Replace seals", "May"},
                         {"", "check valves", ""},
                         2,
                         true,
                         {80, 170, 270},
                         {0, 30, 0},
                         {145, 245, 310}}),
    [](const testing::TestParamInfo<ContinuationCase>& info) { return info.param.name; });

// Cell texts with dot leaders, and texts whose dots are no leaders.
struct LeaderCase {
    const char* name;
    std::string text, kept;
};

void PrintTo(const LeaderCase& c, std::ostream* out) {
    *out << c.name;
}

class DotLeaders : public testing::TestWithParam<LeaderCase> {};

TEST_P(DotLeaders, AreDroppedFromCellTexts) {
    EXPECT_EQ(tables::engine::without_leaders(GetParam().text), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DotLeaders,
    testing::Values(LeaderCase{"CloseSet", "Revenue ........ 1,204", "Revenue 1,204"},
                    LeaderCase{"Spaced", "Operating costs . . . . . .", "Operating costs"},
                    LeaderCase{"AloneInTheCell", "........", ""},
                    LeaderCase{"OnEveryLine", "Cost ....\nof sales .....", "Cost\nof sales"},
                    LeaderCase{"Ellipsis", "To be confirmed...", "To be confirmed..."},
                    LeaderCase{"SpacedEllipsis", "Wait . . .", "Wait . . ."},
                    LeaderCase{"Numbers", "1.2.3 and 0.15", "1.2.3 and 0.15"}),
    [](const testing::TestParamInfo<LeaderCase>& info) { return info.param.name; });

// Cell texts that mark a list rather than a table's first column.
TEST(StreamPasses, BulletsAreNoColumn) {
    const tables::engine::stream::Passes passes{settings};
    for (const char* bullet : {"", "•", "-", "–", "▪", "o"})
        EXPECT_TRUE(passes.is_bullet(bullet)) << bullet;
    for (const char* label : {"1.", "a)", "North", "••"})
        EXPECT_FALSE(passes.is_bullet(label)) << label;
}

// Ruling pieces as the page draws them, and the rules a reader sees.
struct RulingCase {
    const char* name;
    std::vector<platform::page_content::Segment> segments;
    std::vector<std::pair<double, double>> horizontal; // from, to of each rule
};

void PrintTo(const RulingCase& c, std::ostream* out) {
    *out << c.name;
}

class RulingMerge : public testing::TestWithParam<RulingCase> {};

TEST_P(RulingMerge, SnapsAndJoinsPieces) {
    const RulingCase& c = GetParam();
    std::vector<std::pair<double, double>> spans;
    for (const Rule& rule : tables::engine::merge_rulings(c.segments, settings).horizontal)
        spans.emplace_back(rule.from, rule.to);
    EXPECT_EQ(spans, c.horizontal);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, RulingMerge,
    testing::Values(
        RulingCase{"DashesJoin", {{0, 50, 10, 50}, {12, 50, 20, 50}}, {{0, 20}}},
        RulingCase{"WideGapParts", {{0, 50, 10, 50}, {14, 50, 20, 50}}, {{0, 10}, {14, 20}}},
        RulingCase{"NearlyOneLineSnaps", {{0, 50, 10, 50}, {5, 51.5, 20, 51.5}}, {{0, 20}}},
        RulingCase{"DotIsNoRule", {{0, 50, 1, 50}}, {}}),
    [](const testing::TestParamInfo<RulingCase>& info) { return info.param.name; });

// Whether a horizontal rule from 100 to 200 at y 50 and a vertical one at x from 40 to 60
// meet, allowing them to miss each other by a little.
struct CrossingCase {
    const char* name;
    double x;
    bool crosses;
};

class RuleCrossing : public testing::TestWithParam<CrossingCase> {};

TEST_P(RuleCrossing, AllowsASmallMiss) {
    const tables::engine::lattice::Passes passes{settings};
    EXPECT_EQ(passes.crosses({50, 100, 200}, {GetParam().x, 40, 60}), GetParam().crosses);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RuleCrossing,
    testing::Values(CrossingCase{"Inside", 150, true}, CrossingCase{"AtTheEnd", 200, true},
                    CrossingCase{"JustShort", 202.5, true}, CrossingCase{"Apart", 204, false}),
    [](const testing::TestParamInfo<CrossingCase>& info) { return info.param.name; });

// Rules that cover most of a cell side are its border; a stub is not.
TEST(LatticePasses, BorderNeedsMostOfTheSide) {
    const tables::engine::lattice::Passes passes{settings};
    const std::vector<Rule> rules{{50, 0, 70}, {80, 0, 50}};
    EXPECT_GE(passes.coverage(rules, 50, 0, 100), settings.border_cover);
    EXPECT_LT(passes.coverage(rules, 80, 0, 100), settings.border_cover);
    EXPECT_EQ(passes.coverage(rules, 65, 0, 100), 0);
}

// A chart's grid lines around its plot, or a blank form, leave most cells empty; a table with a
// few blanks is still a table. Grids of four rows by four columns, with this many cells written.
struct FillCase {
    const char* name;
    int written;
    bool table;
};

class GridFill : public testing::TestWithParam<FillCase> {};

TEST_P(GridFill, MostlyEmptyGridsAreNoTables) {
    const tables::engine::lattice::Passes passes{settings};
    tables::engine::Table grid(4, tables::engine::Row(4, std::string()));
    for (int i = 0; i < GetParam().written; ++i)
        grid[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] = "12.5";
    EXPECT_EQ(passes.filled_enough(grid), GetParam().table);
}

INSTANTIATE_TEST_SUITE_P(Cells, GridFill,
                         testing::Values(FillCase{"AxisLabelsOnly", 2, false},
                                         FillCase{"AQuarter", 4, true},
                                         FillCase{"MostlyWritten", 13, true}),
                         [](const testing::TestParamInfo<FillCase>& info) {
                             return info.param.name;
                         });

// A line of 7-point text with raised and lowered small glyphs after its words, and the line
// below it: the small glyphs stay in their base word.
struct ScriptCase {
    const char* name;
    double raise; // points the small glyph's baseline stands above the line's (below: negative)
};

void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.name;
}

class ScriptGlyphs : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptGlyphs, StayInTheirBaseWord) {
    const ScriptCase& c = GetParam();
    using platform::page_content::Glyph;
    // Baselines at 100 and 109; glyphs 0.6 of their size wide, 0.8 above and 0.2 below it.
    auto glyph = [](const std::string& text, double x, double baseline, double size) {
        return Glyph{text, x, baseline - 0.8 * size, x + 0.6 * size, baseline + 0.2 * size,
                     size, 0};
    };
    const std::vector<Glyph> glyphs{glyph("R", 50, 100, 7), glyph("2", 54.2, 100 - c.raise, 5),
                                    glyph("x", 80, 100, 7), glyph("k", 50, 109, 7),
                                    glyph("1", 54.2, 109 - c.raise, 5)};
    std::vector<const Glyph*> pointers;
    for (const Glyph& g : glyphs)
        pointers.push_back(&g);
    std::vector<std::vector<std::string>> words;
    for (const auto& line : tables::engine::text_lines(pointers, settings)) {
        words.emplace_back();
        for (const auto& word : line.words)
            words.back().push_back(word.text);
    }
    const std::vector<std::vector<std::string>> expected{{"R2", "x"}, {"k1"}};
    EXPECT_EQ(words, expected);
}

// Running text as a region's first line leaves the part above it without any line.
TEST(StreamRegion, WithoutLinesGivesNoTable) {
    const tables::engine::stream::Passes passes{settings};
    std::vector<tables::engine::FoundTable> found;
    passes.find_in_region({{}, 0, 600}, Rulings{}, found);
    EXPECT_TRUE(found.empty());
}

INSTANTIATE_TEST_SUITE_P(Shifts, ScriptGlyphs,
                         testing::Values(ScriptCase{"Raised", 3.2}, ScriptCase{"Lowered", -2},
                                         ScriptCase{"OnTheBaseline", 0}),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                             return info.param.name;
                         });

} // namespace
