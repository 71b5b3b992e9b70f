/*
 * Checks the arithmetic that pairs a range of base pages with the replacement pages put in its
 * place. The last replacement page is worked out first from numbers, then from typed text;
 * complete sets of four numbers are checked against the page counts of both files; and the
 * resulting mapping is compared entry by entry. Inputs count pages from 1, mapping entries from 0.
 */
#include "pages/replacement_mapping.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using pages::PageSource;
using pages::ReplaceField;
using pages::ReplaceNumbers;

TEST(FilledToPage, MatchesTheLengthOfTheBaseRangeWithoutARangeTest) {
    // The result is from + (end - start): 2 + (5 - 3) = 4, while the reversed range below gives 2
    // + (3 - 5) = 0 without an error.
    EXPECT_EQ(pages::filled_to_page(3, 5, 2), 4);
    EXPECT_EQ(pages::filled_to_page(5, 3, 2), 0);
    EXPECT_EQ(pages::filled_to_page(1, 1, -7), -7);
    constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
    // Here end - start is twice the 64-bit maximum, so a plain subtraction would overflow; the
    // result stops at the maximum.
    EXPECT_EQ(pages::filled_to_page(-max64, max64, 1), max64);
}

// The tab and the command line fill To from the typed texts alike.
TEST(FilledToText, FillsOnlyWhenStartEndAndFromAreWholeNumbers) {
    EXPECT_EQ(pages::filled_to_text(" 3", "5 ", "2"), QString("4"));
    EXPECT_EQ(pages::filled_to_text("3", "5", "-"), std::nullopt);
    EXPECT_EQ(pages::filled_to_text("", "5", "2"), std::nullopt);
    EXPECT_EQ(pages::filled_to_text("3", "5.0", "2"), std::nullopt);
}

struct ValidationCase {
    ReplaceNumbers numbers;
    std::optional<ReplaceField> failing;
};

void PrintTo(const ValidationCase& c, std::ostream* out) {
    *out << "start " << c.numbers.start << ", end " << c.numbers.end << ", from " << c.numbers.from
         << ", to " << c.numbers.to;
}

class FirstInvalidField : public testing::TestWithParam<ValidationCase> {};

// A base file of 10 pages, a replacement file of 6.
TEST_P(FirstInvalidField, ChecksStartEndFromToInThatOrder) {
    EXPECT_EQ(pages::first_invalid_field(GetParam().numbers, 10, 6), GetParam().failing);
}

// Where several fields are wrong the earliest is reported: {11, 12, 0, 0} fails at start although
// from is 0 too.
INSTANTIATE_TEST_SUITE_P(Cases, FirstInvalidField,
                         testing::Values(ValidationCase{{3, 5, 2, 4}, std::nullopt},
                                         ValidationCase{{1, 10, 1, 6}, std::nullopt},
                                         ValidationCase{{0, 5, 2, 4}, ReplaceField::start},
                                         ValidationCase{{11, 12, 0, 0}, ReplaceField::start},
                                         ValidationCase{{3, 2, 0, 0}, ReplaceField::end},
                                         ValidationCase{{3, 11, 2, 4}, ReplaceField::end},
                                         ValidationCase{{3, 5, 0, 4}, ReplaceField::from},
                                         ValidationCase{{3, 5, 7, 7}, ReplaceField::from},
                                         ValidationCase{{3, 5, 5, 4}, ReplaceField::to},
                                         ValidationCase{{3, 5, 5, 7}, ReplaceField::to}),
                         tests::PrintedCaseName{});

std::vector<PageSource> base_pages(std::initializer_list<int> indices) {
    std::vector<PageSource> result;
    for (int index : indices)
        result.push_back({false, index});
    return result;
}

TEST(ReplacementMapping, TakesAsManyPagesAsTheBaseRangeFromFromOn) {
    auto expected = base_pages({0, 1, 2, 3});
    // Base pages 2 and 3 are indices 1 and 2, and take replacement pages 5 and 6, indices 4 and 5.
    // The last number, 5, does not cut the stretch to one page.
    expected[1] = {true, 4};
    expected[2] = {true, 5};
    EXPECT_EQ(pages::replacement_mapping({2, 3, 5, 5}, 4, 6), expected);
}

TEST(ReplacementMapping, StopsWhenTheStretchRunsPastTheLastReplacementPage) {
    // Three base pages starting at replacement page 5 would need pages 5 to 7, and there are 6.
    EXPECT_THROW(pages::replacement_mapping({3, 5, 5, 5}, 10, 6), std::out_of_range);
}

} // namespace
