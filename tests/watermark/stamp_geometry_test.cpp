/*
 * Checks stamp_geometry, the layout arithmetic of the diagonal stamp, with plain numbers and no
 * PDF. A table of worked pages is compared value by value, and separate tests then hold the rules
 * behind it: which page side limits the size, where the cap and the floor apply, and where the
 * anchor lies.
 */
#include "watermark/stamp_geometry.h"
#include "watermark/stamp_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using watermark::stamp_geometry;

struct WorkedNumbers {
    std::string name;
    double pw, ph, base_width_1pt;
    double angle_deg, margin, avail_w, avail_h, s1, s2, font_size, delta, u_len, anchor_x, anchor_y;
};

// The worked numbers of the stamp, to more places than the rounded table shows.
const WorkedNumbers worked_numbers[] = {
    {"A4_portrait_SAMPLE", 595, 842, 4.167, 54.7530, 11.9, 571.2, 818.2, 177.3111, 205.5689,
     173.7649, 47.6, 1031.0136, 324.9701, 382.1264},
    {"US_letter_landscape_SAMPLE", 792, 612, 4.167, 37.6942, 12.24, 767.52, 587.52, 196.3603,
     175.9470, 172.4281, 48.96, 1000.9036, 434.7413, 276.0635},
    {"A3_one_letter_I", 842, 1191, 0.278, 54.7409, 16.84, 808.32, 1157.32, 827.3218, 1438.9587,
     800.0, 67.36, 1458.5764, 459.8853, 540.4972},
    {"A4_120_letters_M", 595, 842, 99.96, 54.7530, 11.9, 571.2, 818.2, 9.7635, 9.9524, 11.76, 47.6,
     1031.0136, 324.9701, 382.1264},
    {"zero_by_zero_page", 0, 0, 4.167, 0, 0, 10, 10, 2.3998, 10, 11.76, 0, 1, 0, 0},
};

class StampGeometryWorkedNumbers : public testing::TestWithParam<WorkedNumbers> {};

TEST_P(StampGeometryWorkedNumbers, GivesEveryValueOfTheTable) {
    const auto& expected = GetParam();
    const auto g = stamp_geometry(expected.pw, expected.ph, expected.base_width_1pt);
    constexpr double tolerance = 0.05;
    EXPECT_NEAR(g.angle_deg, expected.angle_deg, tolerance);
    EXPECT_NEAR(g.margin, expected.margin, tolerance);
    EXPECT_NEAR(g.avail_w, expected.avail_w, tolerance);
    EXPECT_NEAR(g.avail_h, expected.avail_h, tolerance);
    EXPECT_NEAR(g.s1, expected.s1, tolerance);
    EXPECT_NEAR(g.s2, expected.s2, tolerance);
    EXPECT_NEAR(g.font_size, expected.font_size, tolerance);
    EXPECT_NEAR(g.delta, expected.delta, tolerance);
    EXPECT_NEAR(g.u_len, expected.u_len, tolerance);
    EXPECT_NEAR(g.anchor_x, expected.anchor_x, tolerance);
    EXPECT_NEAR(g.anchor_y, expected.anchor_y, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Pages, StampGeometryWorkedNumbers, testing::ValuesIn(worked_numbers),
                         [](const auto& info) { return info.param.name; });

TEST(StampGeometry, BindsOnTheWidthInPortraitAndOnTheHeightInLandscape) {
    const double sample = watermark::prepare_stamp_text("SAMPLE").base_width_1pt;
    const auto portrait = stamp_geometry(595, 842, sample);
    EXPECT_LT(portrait.s1, portrait.s2);
    EXPECT_NEAR(sample * portrait.font_size, 724.1, 0.5);
    const auto landscape = stamp_geometry(792, 612, sample);
    EXPECT_LT(landscape.s2, landscape.s1);
    EXPECT_NEAR(sample * landscape.font_size, 718.5, 0.5);
}

// Both comparisons are exact because the order of steps shows in the result. Capping before the
// 0.98 factor would give 784 instead of 800, and applying the floor of 12 after it would give 12
// instead of 11.76.
TEST(StampGeometry, CapsAtExactly800AfterTheFactorAndFloorsBeforeIt) {
    EXPECT_EQ(stamp_geometry(842, 1191, 0.278).font_size, 800.0);
    EXPECT_EQ(stamp_geometry(595, 842, 99.96).font_size, 0.98 * 12.0);
}

// Each quotient is the share of the way from the centre to the corner, here about 0.092 on both
// axes: 27.47 / 297.5 and 38.87 / 421.
TEST(StampGeometry, PutsTheAnchorOnTheLineFromTheCentreToTheLowerRightCorner) {
    const auto g = stamp_geometry(595, 842, 4.167);
    const double along_x = (g.anchor_x - 595 / 2.0) / (595 / 2.0);
    const double along_y = (g.anchor_y - 842 / 2.0) / (-842 / 2.0);
    EXPECT_NEAR(along_x, along_y, 1e-9);
    EXPECT_NEAR(std::hypot(g.dx, g.dy), g.delta, 1e-9);
}

} // namespace
