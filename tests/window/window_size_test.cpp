/*
 * Checks window_size_for() against a table of screens, each with a window frame that takes 16 from
 * the width and 48 from the height.
 */
#include "window/window_size.h"

#include <gtest/gtest.h>

namespace {

struct Screen {
    const char* name;
    QSize available;
    QSize window;
};

class WindowSize : public testing::TestWithParam<Screen> {};

// 1200 x 500 wherever it fits with the window's frame; on a smaller screen the window fits it.
TEST_P(WindowSize, IsTheDocumentedSizeWhereItFitsElseTheScreens) {
    EXPECT_EQ(app::window_size_for(GetParam().available, {16, 48}), GetParam().window);
}

// A width of 1216 leaves 1216 - 16 = 1200, just enough, while 1024 leaves 1008; a height of 520
// leaves 520 - 48 = 472. The names become part of the test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowSize,
    testing::Values(Screen{"full_hd", {1920, 1040}, {1200, 500}},
                    Screen{"just_wide_enough", {1216, 548}, {1200, 500}},
                    Screen{"xga_1024x768", {1024, 740}, {1008, 500}},
                    Screen{"laptop_1366x768_at_125_percent", {1093, 590}, {1077, 500}},
                    Screen{"short_netbook", {1280, 520}, {1200, 472}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
