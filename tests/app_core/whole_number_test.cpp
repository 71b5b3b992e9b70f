/*
 * Pins how typed text becomes a signed 64-bit number. The table drives app::to_whole_number, which
 * answers with an empty optional for text that is no whole number and with the nearest limit for
 * one that is out of range. The last test covers app::whole_number, which throws
 * std::invalid_argument for such text and quotes it in the message.
 */
#include "app_core/whole_number.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct Case {
    const char16_t* text;
    std::optional<std::int64_t> expected;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class WholeNumber : public testing::TestWithParam<Case> {};

TEST_P(WholeNumber, ConvertsLikeTypedPageNumbers) {
    const auto& [text, expected] = GetParam();
    EXPECT_EQ(app::to_whole_number(QString::fromUtf16(text)), expected);
}

constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
constexpr auto min64 = std::numeric_limits<std::int64_t>::min();

// Accepted are blanks around the number, Unicode ones included, one sign directly before the
// digits, leading zeros and single underscores between digits: "1_000" gives 1000, while "_1",
// "1_" and "1__0" give nothing. Decimal digits of other scripts count by their value, so U+0967
// U+0968 reads as 12. Too many nines stop at max64 or min64 instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumber,
    testing::Values(Case{u"12", 12}, Case{u"  7 ", 7}, Case{u"+3", 3}, Case{u"-4", -4},
                    Case{u"007", 7}, Case{u"1_000", 1000}, Case{u"\u00a0\u20035\u3000", 5},
                    Case{u"\u0663", 3},        // Arabic-Indic three
                    Case{u"\u0967\u0968", 12}, // Devanagari one, two
                    Case{u"\U0001D7D0", 2},    // mathematical bold two, outside the BMP
                    Case{u"99999999999999999999999", max64},
                    Case{u"-99999999999999999999999", min64}, Case{u"9223372036854775807", max64},
                    Case{u"-9223372036854775808", min64}, Case{u"", std::nullopt},
                    Case{u"   ", std::nullopt}, Case{u"2.0", std::nullopt},
                    Case{u"2a", std::nullopt}, Case{u"0x10", std::nullopt},
                    Case{u"+", std::nullopt}, Case{u"+-1", std::nullopt},
                    Case{u"- 1", std::nullopt}, Case{u"1 2", std::nullopt},
                    Case{u"_1", std::nullopt}, Case{u"1_", std::nullopt},
                    Case{u"1__0", std::nullopt}, Case{u"+_1", std::nullopt},
                    Case{u"\u00b2", std::nullopt}, // superscript two is no decimal digit
                    Case{u"\u2167", std::nullopt}  // Roman numeral eight
                    ),
    tests::PrintedCaseName{});

TEST(WholeNumberFailure, DescribesTheText) {
    EXPECT_THROW(app::whole_number("2.0"), std::invalid_argument);
    try {
        app::whole_number("abc");
    } catch (const std::invalid_argument& error) {
        // EXPECT_THROW sees only the type of the exception, so the message is read in a catch of
        // its own.
        EXPECT_STREQ(error.what(), "\"abc\" is not a whole number");
    }
}

} // namespace
