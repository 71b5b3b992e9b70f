#include "split/split_plan.h"
#include "tests/support/case_name.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using split::Part;
using split::SetVerdict;

struct Quotient {
    std::int64_t numerator, denominator, rounded;
};

void PrintTo(const Quotient& q, std::ostream* out) {
    *out << q.numerator << " / " << q.denominator;
}

class RoundHalfEven : public testing::TestWithParam<Quotient> {};

TEST_P(RoundHalfEven, GoesToTheNearestAndHalvesToEven) {
    const auto [numerator, denominator, rounded] = GetParam();
    EXPECT_EQ(split::round_half_even_quotient(numerator, denominator), rounded)
        << numerator << " / " << denominator;
}

constexpr auto int64_max = std::numeric_limits<std::int64_t>::max();
constexpr auto int64_min = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfEven,
    testing::Values(Quotient{1, 2, 0}, Quotient{3, 2, 2}, Quotient{5, 2, 2}, Quotient{7, 2, 4},
                    Quotient{9, 2, 4}, Quotient{2, 2, 1}, Quotient{10, 3, 3}, Quotient{11, 3, 4},
                    Quotient{10, 4, 2}, Quotient{14, 4, 4}, Quotient{0, 5, 0}, Quotient{-1, 2, 0},
                    Quotient{-3, 2, -2}, Quotient{-5, 2, -2}, Quotient{10, -2, -5},
                    Quotient{10, -4, -2}, Quotient{-10, -4, 2}, Quotient{1, -3, 0},
                    Quotient{2, -3, -1}, Quotient{int64_max, 2, int64_max / 2 + 1},
                    Quotient{int64_min, 2, int64_min / 2}, Quotient{10, int64_min, 0},
                    Quotient{int64_min, -2, int64_max / 2 + 1}),
    tests::PrintedCaseName{});

TEST(RoundHalfEvenQuotient, RefusesADivisionByZero) {
    EXPECT_THROW(split::round_half_even_quotient(10, 0), std::domain_error);
    EXPECT_THROW(split::pages_per_part(10, 0), std::domain_error);
}

// The worked examples of count mode: N, K, V and the pages of each file (from 1).
struct CountExample {
    int page_count;
    std::int64_t part_count;
    std::int64_t value;
    std::vector<std::pair<int, int>> files; // first and last page from 1; {0, 0} for no page
};

void PrintTo(const CountExample& example, std::ostream* out) {
    *out << "N=" << example.page_count << " K=" << example.part_count;
}

std::vector<Part> as_parts(const std::vector<std::pair<int, int>>& files) {
    std::vector<Part> parts;
    int next = 0;
    for (const auto& [first, last] : files) {
        if (first == 0) {
            parts.push_back({.first = next++, .count = 0});
            continue;
        }
        parts.push_back({.first = first - 1, .count = last - first + 1});
        next = last;
    }
    return parts;
}

class CountModeWorkedExamples : public testing::TestWithParam<CountExample> {};

TEST_P(CountModeWorkedExamples, GiveTheDocumentedValueAndFiles) {
    const auto& example = GetParam();
    const std::int64_t value = split::pages_per_part(example.page_count, example.part_count);
    EXPECT_EQ(value, example.value);
    EXPECT_EQ(split::count_mode_parts(example.page_count, value), as_parts(example.files));
}

INSTANTIATE_TEST_SUITE_P(Table, CountModeWorkedExamples,
                         testing::Values(CountExample{10, 1, 10, {{1, 9}, {10, 10}}},
                                         CountExample{10, 2, 6, {{1, 5}, {6, 10}}},
                                         CountExample{10, 3, 5, {{1, 4}, {5, 8}, {9, 10}}},
                                         CountExample{10, 4, 4, {{1, 3}, {4, 6}, {7, 9}, {10, 10}}},
                                         CountExample{10, 5, 4, {{1, 3}, {4, 6}, {7, 9}, {10, 10}}},
                                         CountExample{7, 2, 5, {{1, 4}, {5, 7}}},
                                         CountExample{9, 2, 5, {{1, 4}, {5, 8}, {9, 9}}},
                                         CountExample{5, 2, 3, {{1, 2}, {3, 4}, {5, 5}}},
                                         CountExample{2, 1, 2, {{1, 1}, {2, 2}}},
                                         CountExample{100, 3, 35, {{1, 34}, {35, 68}, {69, 100}}},
                                         CountExample{1, 1, 1, {{0, 0}}},
                                         CountExample{1, 2, 1, {{0, 0}}},
                                         CountExample{1, 3, 2, {{1, 1}}},
                                         CountExample{10, -2, -6, {{1, 10}}}));

TEST(CountModeParts, OnePageCountGivesOneEmptyFilePerPage) {
    EXPECT_EQ(split::count_mode_parts(3, 1),
              (std::vector<Part>{
                  {.first = 0, .count = 0}, {.first = 1, .count = 0}, {.first = 2, .count = 0}}));
}

TEST(CountModeParts, AHugeCountKeepsTheDocumentWhole) {
    const std::int64_t value = split::pages_per_part(10, int64_max);
    EXPECT_EQ(split::count_mode_parts(10, value), (std::vector<Part>{{.first = 0, .count = 10}}));
}

TEST(CountModeParts, ADocumentWithoutPagesGivesNoFile) {
    EXPECT_TRUE(split::count_mode_parts(0, 5).empty());
}

// Range mode on a 10-page document.
struct SetCase {
    const char* from;
    const char* to;
    SetVerdict verdict;
    Part pages;
};

void PrintTo(const SetCase& set, std::ostream* out) {
    *out << "From '" << set.from << "' To '" << set.to << "'";
}

class JudgeSet : public testing::TestWithParam<SetCase> {};

TEST_P(JudgeSet, AppliesTheFromTestThenTheToTest) {
    const auto& set = GetParam();
    const auto decision = split::judge_set(set.from, set.to, 10);
    EXPECT_EQ(decision.verdict, set.verdict);
    if (set.verdict == SetVerdict::accept) {
        EXPECT_EQ(decision.pages, set.pages);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TenPages, JudgeSet,
    testing::Values(
        SetCase{"9", "10", SetVerdict::accept, {.first = 8, .count = 2}},
        SetCase{"1", "10", SetVerdict::accept, {.first = 0, .count = 10}},
        SetCase{" +2 ", "0_4", SetVerdict::accept, {.first = 1, .count = 3}},
        SetCase{"3", "3", SetVerdict::refuse, {}}, SetCase{"2", "11", SetVerdict::refuse, {}},
        SetCase{"5", "4", SetVerdict::refuse, {}}, SetCase{"5", "", SetVerdict::refuse, {}},
        SetCase{"5", "0", SetVerdict::refuse, {}}, SetCase{"10", "10", SetVerdict::skip, {}},
        SetCase{"11", "12", SetVerdict::skip, {}}, SetCase{"0", "4", SetVerdict::skip, {}},
        SetCase{"", "5", SetVerdict::skip, {}}, SetCase{"0", "letters", SetVerdict::skip, {}},
        SetCase{"-3", "4", SetVerdict::refuse, {}}, SetCase{"-3", "-1", SetVerdict::refuse, {}}),
    tests::PrintedCaseName{});

TEST(JudgeSet, TextThatIsNoWholeNumberEndsTheTest) {
    EXPECT_THROW(split::judge_set("5", "letters", 10), std::invalid_argument);
    EXPECT_THROW(split::judge_set("2.0", "4", 10), std::invalid_argument);
    EXPECT_THROW(split::judge_set(" ", "4", 10), std::invalid_argument);
}

} // namespace
