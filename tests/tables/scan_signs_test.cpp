/*
 * Checks reader::is_scanned against a table of page signs: how much text is visible or invisible,
 * and how much of the page a picture covers.
 */
#include "reader/scan_signs.h"

#include <gtest/gtest.h>

namespace {

TEST(ScanSigns, OnlyAPageUnderAPictureWithoutGoodTextIsRecognised) {
    // Signs not named keep their defaults. A cover of 0.5 is enough and 0.49 is not. An invisible
    // layer with 400 letters or digits in 500 characters counts as good text, one with 30 in 60
    // does not.
    const struct {
        const char* page;
        reader::ScanSigns signs;
        bool recognised;
    } cases[] = {
        {"born-digital text", {.visible_glyphs = 900, .image_cover = 0}, false},
        {"text beside a large photo", {.visible_glyphs = 40, .image_cover = 0.9}, false},
        {"scan without text", {.image_cover = 0.98}, true},
        {"scan of half the page", {.image_cover = 0.5}, true},
        {"small picture, no text", {.image_cover = 0.49}, false},
        {"scan with a good invisible layer",
         {.invisible_glyphs = 500,
          .invisible_characters = 500,
          .invisible_letters_digits = 400,
          .image_cover = 0.98},
         false},
        {"scan with recogniser noise",
         {.invisible_glyphs = 60,
          .invisible_characters = 60,
          .invisible_letters_digits = 30,
          .image_cover = 0.98},
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reader::is_scanned(c.signs), c.recognised) << c.page;
}

} // namespace
