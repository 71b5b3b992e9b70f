/*
 * Checks, with no window or PDF involved, the rules that turn typed watermark input into usable
 * values: one makes a text fit for a file name, one strips white space from its ends, and one
 * forces two page numbers into a document. Inputs and expected results are plain values, and the
 * table loops stream the failing input, so a broken rule shows which case it broke.
 */
#include "watermark/stamp_run.h"
#include "watermark/text_rules.h"

#include <gtest/gtest.h>

namespace {

// Replacement is one for one and runs are not collapsed: "50% off" gives "50__off", one underscore
// for the percent sign and one for the space. Letters and numbers of other scripts stay, but a
// lone combining mark (U+0308) is replaced, so the composed and decomposed spellings of one word
// give different names.
TEST(SafeMark, MakesTheFileNamesOfTheTable) {
    const struct {
        QString typed;
        QString mark;
    } cases[] = {
        {"SAMPLE", "SAMPLE"}, {"Top Secret", "Top_Secret"},
        {"A/B", "A_B"},       {"50% off", "50__off"},
        {"Q3.1", "Q3_1"},     {"Черновик", "Черновик"},
        {"naïve", "naïve"},   {QString("nai") + QChar(0x0308) + "ve", "nai_ve"},
        {"A B", "A_B"},       {"x-y_z", "x-y_z"},
        {"²½Ⅻ٣", "²½Ⅻ٣"},     {"𝐀b", "𝐀b"},
        {"a:b*c?", "a_b_c_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(watermark::safe_mark(c.typed), c.mark) << c.typed.toStdString();
}

TEST(SafeMark, TakesTheTrimmedTextForTheFileName) {
    EXPECT_EQ(watermark::safe_mark(watermark::trim_unicode_space("  Final  ")), "Final");
}

TEST(TrimUnicodeSpace, RemovesEveryKindOfWhiteSpaceAtBothEndsOnly) {
    const QString nbsp(QChar(0x00A0));
    const QString ideographic(QChar(0x3000));
    EXPECT_EQ(watermark::trim_unicode_space(" \t\n" + nbsp + "Top  Secret" + ideographic + "\r"),
              "Top  Secret");
    // The control character U+001F and the line separator U+2028 count as white space here.
    EXPECT_EQ(watermark::trim_unicode_space(QString(QChar(0x1F)) + "x" + QChar(0x2028)), "x");
    EXPECT_EQ(watermark::trim_unicode_space("   "), "");
    // A zero width space (U+200B) is not white space by this rule, so it stays in front of the x.
    EXPECT_EQ(watermark::trim_unicode_space(QString(QChar(0x200B)) + "x"),
              QString(QChar(0x200B)) + "x");
}

TEST(RangeInDocument, BringsTheTypedRangeIntoTheDocument) {
    using watermark::PageRange;
    // With 10 pages, 8 to 3 is put in order as 3 to 8, and 12 to 15 has both ends pulled back to
    // page 10. The INT64 row shows that extreme values must be limited without overflowing.
    const struct {
        long long start, end;
        PageRange range;
    } cases[] = {
        {0, 3, {1, 3}},
        {8, 3, {3, 8}},
        {12, 15, {10, 10}},
        {-5, -1, {1, 1}},
        {1, 10, {1, 10}},
        {4, 4, {4, 4}},
        {INT64_MAX, INT64_MIN, {1, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(watermark::range_in_document(c.start, c.end, 10), c.range)
            << c.start << " to " << c.end;
}

} // namespace
