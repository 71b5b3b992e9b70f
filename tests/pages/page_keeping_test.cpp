/*
 * Checks how a typed page bound becomes a zero-based page number, and which pages remain once
 * three deletion ranges have been applied to a document of a given length.
 */
#include "pages/page_keeping.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

struct BoundCase {
    const char16_t* text;
    std::optional<std::int64_t> bound; // nothing: the conversion fails
};

void PrintTo(const BoundCase& c, std::ostream* out) {
    *out << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class RangeBound : public testing::TestWithParam<BoundCase> {};

TEST_P(RangeBound, EmptyCountsAsPageOneAndOtherTextMustBeWhole) {
    const auto& [text, bound] = GetParam();
    if (bound)
        EXPECT_EQ(pages::range_bound(QString::fromUtf16(text)), *bound);
    else
        EXPECT_THROW(pages::range_bound(QString::fromUtf16(text)), std::invalid_argument);
}

constexpr auto min64 = std::numeric_limits<std::int64_t>::min();

// A bound is the typed number minus one: "3" gives 2, "-4" gives -5, and "1_0" is read as ten and
// gives 9. A negative number too large for 64 bits ends at the minimum instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeBound,
    testing::Values(BoundCase{u"", 0}, BoundCase{u"1", 0}, BoundCase{u"3", 2}, BoundCase{u" 3 ", 2},
                    BoundCase{u"0", -1}, BoundCase{u"-4", -5}, BoundCase{u"1_0", 9},
                    BoundCase{u"-99999999999999999999999", min64}, BoundCase{u"3.0", std::nullopt},
                    BoundCase{u"  ", std::nullopt}, BoundCase{u"2a", std::nullopt}),
    tests::PrintedCaseName{});

TEST(KeptPages, OnlySetOneReachesTheFirstPage) {
    // {5, 4} has its start above its end and selects nothing. {-10, 100} covers the whole
    // document, yet from the second or third set it leaves page 0 in place; only {0, 0} in the
    // first set removes it.
    const pages::DeletionRanges everything_in_set2{{5, 4}, {-10, 100}, {0, 0}};
    EXPECT_EQ(pages::kept_pages(everything_in_set2, 4), std::vector<int>({0}));
    const pages::DeletionRanges everything_in_set3{{5, 4}, {0, 0}, {-10, 100}};
    EXPECT_EQ(pages::kept_pages(everything_in_set3, 4), std::vector<int>({0}));
    const pages::DeletionRanges first_in_set1{{0, 0}, {0, 0}, {0, 0}};
    EXPECT_EQ(pages::kept_pages(first_in_set1, 3), std::vector<int>({1, 2}));
}

TEST(KeptPages, NoPagesGiveNothing) {
    EXPECT_TRUE(pages::kept_pages({{5, 4}, {0, 0}, {0, 0}}, 0).empty());
}

} // namespace
