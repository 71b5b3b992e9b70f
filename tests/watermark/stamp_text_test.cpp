/*
 * Checks what is settled about a stamp before it meets a page: its encoding, its measured width
 * and its colour. Text that fits WinAnsi is measured with the Helvetica-Bold table, other scripts
 * with the glyphs of an embedded font, and prepare_stamp_text makes that choice.
 */
#include "watermark/helvetica_bold_metrics.h"
#include "watermark/stamp_colour.h"
#include "watermark/stamp_text.h"
#include "watermark/win_ansi.h"

#include <gtest/gtest.h>

namespace {

using watermark::Rgb;

// The letter widths add up as 0.667 + 0.722 + 0.833 + 0.667 + 0.611 + 0.667 = 4.167.
TEST(HelveticaBoldMetrics, MeasureSampleAtAbout4Point17Ems) {
    const auto sample = watermark::prepare_stamp_text("SAMPLE");
    EXPECT_DOUBLE_EQ(sample.base_width_1pt, 4.167);
    EXPECT_TRUE(sample.win_ansi);
    EXPECT_FALSE(sample.unicode);
}

// Widths are in thousandths of an em. Control codes and the unassigned 0x81 measure 0.
TEST(HelveticaBoldMetrics, HoldTheAdobeWidthsOfWinAnsiCodes) {
    const struct {
        unsigned char code;
        int width;
    } cases[] = {{' ', 278},  {'I', 278}, {'M', 833},  {'W', 944},  {'@', 975},
                 {'\'', 238}, {'|', 280}, {0x80, 556}, {0x95, 350}, {0xE9, 556},
                 {0xFF, 556}, {0x81, 0},  {0x7F, 0},   {0x1F, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(watermark::helvetica_bold_width(c.code), c.width) << int(c.code);
}

TEST(WinAnsi, EncodesLatinTextAndRefusesOtherScripts) {
    // The literal is split after \x80 because a hex escape takes every hex digit that follows, and
    // the 5 would become part of it.
    EXPECT_EQ(watermark::to_win_ansi("naïve €5 — “ok”"), std::string("na\xEFve \x80"
                                                                     "5 \x97 \x93ok\x94"));
    EXPECT_FALSE(watermark::to_win_ansi("Черновик"));
    EXPECT_FALSE(watermark::to_win_ansi("Ελληνικά"));
    // The i and the combining diaeresis are not composed into one letter first, so the text is
    // refused although the composed form above is accepted.
    EXPECT_FALSE(watermark::to_win_ansi(QString("nai") + QChar(0x0308) + "ve"));
    EXPECT_FALSE(watermark::to_win_ansi("tab\there"));
}

TEST(StampText, MeasuresOtherScriptsWithTheEmbeddedFontsOwnWidths) {
    const auto cyrillic = watermark::prepare_stamp_text("Черновик");
    ASSERT_TRUE(cyrillic.unicode);
    EXPECT_FALSE(cyrillic.win_ansi);
    // One glyph for each of the eight letters; glyph 0 is the font's missing-glyph box.
    EXPECT_EQ(cyrillic.unicode->glyphs.size(), 8u);
    for (const auto& glyph : cyrillic.unicode->glyphs)
        EXPECT_NE(glyph.glyph, 0u) << "a letter drawn as the missing-glyph box";
    // Eight bold letters: wider than a narrow one each, narrower than an em each.
    EXPECT_GT(cyrillic.base_width_1pt, 8 * 0.5);
    EXPECT_LT(cyrillic.base_width_1pt, 8 * 1.0);
    EXPECT_FALSE(cyrillic.unicode->font_program.empty());
}

// Exactly a hash and six hex digits count, in either case. 0x80 gives 128 / 255, slightly more
// than a half, and "#+f0000" is there because number parsers often accept a sign.
TEST(StampColour, ParsesHashColoursAndTurnsEverythingElseMidGrey) {
    const struct {
        const char* text;
        Rgb rgb;
    } cases[] = {
        {"#ff0000", {1, 0, 0}},       {"#FF8000", {1, 128 / 255.0, 0}},
        {"#000000", {0, 0, 0}},       {"Grey", {0.5, 0.5, 0.5}},
        {"red", {0.5, 0.5, 0.5}},     {"", {0.5, 0.5, 0.5}},
        {"#fff", {0.5, 0.5, 0.5}},    {"#ff00zz", {0.5, 0.5, 0.5}},
        {"ff0000", {0.5, 0.5, 0.5}},  {"#ff00001", {0.5, 0.5, 0.5}},
        {"#+f0000", {0.5, 0.5, 0.5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(watermark::_hex_to_rgb01(c.text), c.rgb) << c.text;
}

// Each channel becomes 1 - opacity * (1 - channel): 1 - 0.2 * 0.5 = 0.9 for grey, and 0.8 for
// red's empty channels.
TEST(StampColour, BlendsWithWhiteAsAFillAtThatOpacityShows) {
    const Rgb grey = watermark::_blend_with_white({0.5, 0.5, 0.5}, 0.2);
    EXPECT_NEAR(grey.red, 0.9, 1e-12);
    EXPECT_NEAR(grey.green, 0.9, 1e-12);
    EXPECT_NEAR(grey.blue, 0.9, 1e-12);
    const Rgb red = watermark::_blend_with_white({1, 0, 0}, 0.2);
    EXPECT_NEAR(red.red, 1.0, 1e-12);
    EXPECT_NEAR(red.green, 0.8, 1e-12);
    EXPECT_NEAR(red.blue, 0.8, 1e-12);
}

} // namespace
