/*
 * Checks the arithmetic behind shrinking images, with pictures small or regular enough to work out
 * by hand: averaging on resampling, telling whether a colour picture is really grey, and choosing
 * how many pixels to keep for the size it is drawn at. The helpers turn lists of numbers into
 * sample bytes and back. The expected values fix the rounding as well as the formula.
 */
#include "split/image_pixels.h"
#include "split/image_preset.h"
#include "split/image_recoding.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using split::Pixels;

Pixels pixels(int width, int height, int components, std::vector<int> samples) {
    Pixels result{width, height, components, {}};
    for (int sample : samples)
        result.samples.push_back(static_cast<char>(sample));
    return result;
}

// Goes through unsigned char because char may be signed: a sample of 200 could otherwise come back
// as -56.
std::vector<int> samples_of(const Pixels& from) {
    std::vector<int> result;
    for (char sample : from.samples)
        result.push_back(static_cast<unsigned char>(sample));
    return result;
}

struct ResampleCase {
    const char* name;
    Pixels from;
    int width;
    int height;
    std::vector<int> expected;
};

void PrintTo(const ResampleCase& c, std::ostream* out) {
    *out << c.name;
}

class Resampled : public testing::TestWithParam<ResampleCase> {};

// Each new pixel is the mean of what it covers, partly covered pixels in proportion.
TEST_P(Resampled, AveragesTheAreaEachNewPixelCovers) {
    const auto& c = GetParam();
    const Pixels to = split::resampled(c.from, c.width, c.height);
    EXPECT_EQ(to.width, c.width);
    EXPECT_EQ(to.height, c.height);
    EXPECT_EQ(samples_of(to), c.expected);
}

// In ThirdsAcross each new pixel covers one and a half old ones: (0 + 90 / 2) / 1.5 = 30 and (90 /
// 2 + 180) / 1.5 = 150. Halves round up, so (200 + 255) / 2 = 227.5 gives 228.
INSTANTIATE_TEST_SUITE_P(
    Cases, Resampled,
    testing::Values(
        ResampleCase{"HalfAcross", pixels(4, 1, 1, {0, 100, 200, 255}), 2, 1, {50, 228}},
        ResampleCase{"ThirdsAcross", pixels(3, 1, 1, {0, 90, 180}), 2, 1, {30, 150}},
        ResampleCase{"ThirdsDown", pixels(1, 3, 1, {0, 90, 180}), 1, 2, {30, 150}},
        ResampleCase{"ColoursStayApart",
                     pixels(2, 2, 3, {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255}),
                     1,
                     1,
                     {128, 0, 128}},
        ResampleCase{"ThinLineKeptAsGrey", pixels(4, 1, 1, {255, 0, 255, 255}), 2, 1, {128, 255}},
        ResampleCase{"SameSize", pixels(2, 1, 1, {7, 9}), 2, 1, {7, 9}}),
    tests::PrintedCaseName{});

Pixels grey_with(int red_pixels, int tint) {
    Pixels picture{100, 100, 3, {}};
    for (int i = 0; i < 100 * 100; ++i) {
        // Runs from 60 to 209, which leaves room for the small tints and the noise within a byte.
        const int grey = 60 + i % 150;
        const bool red = i < red_pixels;
        picture.samples.push_back(static_cast<char>(red ? 230 : grey + tint));
        picture.samples.push_back(static_cast<char>(red ? 20 : grey + (i % 3) - 1));
        picture.samples.push_back(static_cast<char>(red ? 20 : grey - tint));
    }
    return picture;
}

TEST(LooksGrey, ToleratesNoiseButNotAStampOrATint) {
    EXPECT_TRUE(split::looks_grey(grey_with(0, 0)));
    EXPECT_TRUE(split::looks_grey(grey_with(10, 2)));   // a few stray pixels, faint noise
    EXPECT_FALSE(split::looks_grey(grey_with(100, 0))); // 1 % red: a stamp
    EXPECT_FALSE(split::looks_grey(grey_with(0, 5)));   // sepia all over
    // With the usual luma weight for red, 0.299 * 255 = 76.2, which gives 76.
    EXPECT_EQ(samples_of(split::grey_of(pixels(1, 1, 3, {255, 0, 0}))), std::vector<int>({76}));
}

struct KeptCase {
    const char* name;
    split::ImagePreset preset;
    int pixels;
    double points;
    int kept;
};

void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.name;
}

class KeptPixels : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptPixels, FollowTheLargestDrawing) {
    const auto& c = GetParam();
    EXPECT_EQ(split::kept_pixels(c.pixels, c.points, split::image_targets(c.preset).pictures),
              c.kept);
}

// An inch has 72 points. 1200 pixels over 144 points are 600 per inch, and print brings them down
// to 300 per inch, so 600 pixels. For email over 288 points, 900 pixels (225 per inch) are kept,
// but 901 drop to 600 (150 per inch). Over 0.01 points the target is less than one pixel, hence
// the floor of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptPixels,
    testing::Values(KeptCase{"PrintAt600Ppi", split::ImagePreset::print, 1200, 144, 600},
                    KeptCase{"PrintAt300Ppi", split::ImagePreset::print, 1200, 288, 1200},
                    KeptCase{"EmailJustWithinTheMargin", split::ImagePreset::email, 900, 288, 900},
                    KeptCase{"EmailJustBeyondIt", split::ImagePreset::email, 901, 288, 600},
                    KeptCase{"PrintJustBeyondIt", split::ImagePreset::print, 1321, 288, 1200},
                    KeptCase{"NeverBelowOnePixel", split::ImagePreset::email, 500, 0.01, 1}),
    tests::PrintedCaseName{});

} // namespace
