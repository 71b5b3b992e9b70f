/*
 * Checks the arithmetic behind a split, without opening a PDF. Tables of cases cover rounding a
 * quotient, dividing pages into a number of parts, deciding whether such a number fits, and
 * judging a typed From and To. The tables give pages counted from 1, while the plan's parts hold a
 * zero-based first page and a count. Separate tests cover the inputs that must throw.
 */
#include "split/split_plan.h"
#include "tests/support/case_name.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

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

// The ends of the range, where negating a number or adding to it before dividing could overflow.
constexpr auto int64_max = std::numeric_limits<std::int64_t>::max();
constexpr auto int64_min = std::numeric_limits<std::int64_t>::min();

// Halves go to the even neighbour whatever the sign: 5/2 gives 2, 7/2 gives 4 and -3/2 gives -2.
// Half of int64_max lies between int64_max / 2, which is odd, and the number above it, so the
// result is int64_max / 2 + 1. Dividing int64_min by -2 gives that same number, though int64_min
// itself has no positive counterpart.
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
    // Integer division by zero is undefined in C++, so the function has to throw before it
    // divides.
    EXPECT_THROW(split::round_half_even_quotient(10, 0), std::domain_error);
}

// Count mode: N pages into K parts, and the pages of each part (first and last, from 1).
struct CountCase {
    const char* name;
    int page_count;
    int part_count;
    std::vector<std::pair<int, int>> files;
};

void PrintTo(const CountCase& example, std::ostream* out) {
    *out << "N=" << example.page_count << " K=" << example.part_count;
}

// Converts inclusive pages counted from 1 into a zero-based start and a count: {6, 9} becomes
// first 5, count 4.
std::vector<Part> as_parts(const std::vector<std::pair<int, int>>& files) {
    std::vector<Part> parts;
    for (const auto& [first, last] : files)
        parts.push_back({.first = first - 1, .count = last - first + 1});
    return parts;
}

class CountModeParts : public testing::TestWithParam<CountCase> {};

TEST_P(CountModeParts, AreExactlyKNearEqualPartsTheFirstOnesLonger) {
    const auto& example = GetParam();
    // Makes sure the table holds just counts that fit before the parts are computed.
    ASSERT_TRUE(split::part_count_fits(example.part_count, example.page_count));
    EXPECT_EQ(split::count_mode_parts(example.page_count, example.part_count),
              as_parts(example.files));
}

// The remainder is handed out one page at a time from the front. Ten pages into four parts give 2
// each with 2 left over, so the sizes are 3, 3, 2 and 2.
INSTANTIATE_TEST_SUITE_P(
    Table, CountModeParts,
    testing::Values(CountCase{"NineIntoTwo", 9, 2, {{1, 5}, {6, 9}}},
                    CountCase{"TenIntoOne", 10, 1, {{1, 10}}},
                    CountCase{"TenIntoThree", 10, 3, {{1, 4}, {5, 7}, {8, 10}}},
                    CountCase{"TenIntoFour", 10, 4, {{1, 3}, {4, 6}, {7, 8}, {9, 10}}},
                    CountCase{"TenIntoFive", 10, 5, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
                    CountCase{"FiveIntoFive", 5, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
                    CountCase{"OneIntoOne", 1, 1, {{1, 1}}},
                    CountCase{"HundredIntoThree", 100, 3, {{1, 34}, {35, 67}, {68, 100}}},
                    CountCase{
                        "SevenIntoSix", 7, 6, {{1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
    const char* name;
    // Wider than the page count, so that a huge number can be compared without being cut to an int
    // first.
    std::int64_t part_count;
    int page_count;
    bool fits;
};

void PrintTo(const FitCase& example, std::ostream* out) {
    *out << example.name;
}

class PartCountFits : public testing::TestWithParam<FitCase> {};

TEST_P(PartCountFits, FromOneToThePageCount) {
    const auto& example = GetParam();
    EXPECT_EQ(split::part_count_fits(example.part_count, example.page_count), example.fits);
}

// Both ends count as fitting, 1 and the page count itself. With no pages even 1 is too many, so
// nothing fits an empty document.
INSTANTIATE_TEST_SUITE_P(
    Counts, PartCountFits,
    testing::Values(FitCase{"Zero", 0, 10, false}, FitCase{"Negative", -2, 10, false},
                    FitCase{"One", 1, 10, true}, FitCase{"ThePageCount", 10, 10, true},
                    FitCase{"MoreThanThePages", 11, 10, false},
                    FitCase{"Huge", std::numeric_limits<std::int64_t>::max(), 10, false},
                    FitCase{"AnyOfNoPages", 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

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
    // Pages mean something just for an accepted set; the empty ones in the other rows are not
    // compared.
    if (set.verdict == SetVerdict::accept) {
        EXPECT_EQ(decision.pages, set.pages);
    }
}

// From "9" to "10" gives first 8, count 2. Spaces around a number, a plus sign and an underscore
// between digits are accepted, so " +2 " and "0_4" mean 2 and 4. A From that is empty, 0, or at
// least the page count skips the set before To is read, which is why "0" with "letters" does not
// throw. After that, To must be greater than From and at most 10, else the set is refused; a
// negative From is refused too, not skipped.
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

// "5" passes the From test, so "letters" is read and throws. A single space is not treated like an
// empty From: the empty text skips the set, the space throws.
TEST(JudgeSet, TextThatIsNoWholeNumberEndsTheTest) {
    EXPECT_THROW(split::judge_set("5", "letters", 10), std::invalid_argument);
    EXPECT_THROW(split::judge_set("2.0", "4", 10), std::invalid_argument);
    EXPECT_THROW(split::judge_set(" ", "4", 10), std::invalid_argument);
}

} // namespace
