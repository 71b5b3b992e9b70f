/*
 * Draws lines, bars and text into a small grey picture, adds noise, and counts the horizontal and
 * vertical rulings that reader::grid_lines finds in it. Each case pairs a drawing function with
 * the two counts expected. Long lines must be found even when broken or slightly tilted, while
 * short dashes, filled areas and text must give none.
 */
#include "reader/scan_picture.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr double dpi = 200;

struct RulingCase {
    const char* name;
    std::function<void(QPainter&)> draw;
    int horizontal, vertical; // rulings expected
};

// GoogleTest finds this by its name and prints the case's name with it.
void PrintTo(const RulingCase& ruling_case, std::ostream* out) {
    *out << ruling_case.name;
}

// A 4 x 3 inch picture of what `draw` puts on it, with scanner noise.
QImage picture_of(const RulingCase& ruling_case) {
    QImage picture(800, 600, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the noise loop touches the pixels.
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 2));
        ruling_case.draw(painter);
    }
    // A fixed seed gives the same random sequence for each case.
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 25);
    for (int y = 0; y < picture.height(); ++y) {
        // One byte per pixel in this format. The sum is clamped because white is already 255, and
        // a noise of +20 would give 275, which does not fit a uchar.
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            line[x] = static_cast<uchar>(std::clamp(line[x] + noise(random), 0.0, 255.0));
    }
    return picture;
}

class PictureRulings : public testing::TestWithParam<RulingCase> {};

TEST_P(PictureRulings, LongDarkRunsBecomeRulings) {
    const QImage picture = picture_of(GetParam());
    // The line length in bytes is passed beside the width, since QImage may pad its lines.
    const auto grey = reader::grey_picture(picture.constBits(), picture.width(), picture.height(),
                                           picture.bytesPerLine());
    int horizontal = 0, vertical = 0;
    for (const auto& ruling : reader::grid_lines(*grey, dpi).rulings)
        ++(ruling.horizontal() ? horizontal : vertical);
    EXPECT_EQ(horizontal, GetParam().horizontal);
    EXPECT_EQ(vertical, GetParam().vertical);
}

// Three lines of 600 pixels across and three of 200 down, which at 200 dpi is 3 inches and 1 inch.
void grid(QPainter& painter) {
    for (int y : {100, 200, 300})
        painter.drawLine(100, y, 700, y);
    for (int x : {100, 400, 700})
        painter.drawLine(x, 100, x, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Scans, PictureRulings,
    testing::Values(
        RulingCase{"Grid", grid, 3, 3},
        RulingCase{"BrokenLine",
                   [](QPainter& painter) {
                       // Ten pieces, starting at 100, 160 and so on up to 640, each followed by a
                       // gap of about 8 pixels or 0.04 inch. They must count as one ruling.
                       for (int x = 100; x < 700; x += 60)
                           painter.drawLine(x, 200, x + 52, 200);
                   },
                   1, 0},
        RulingCase{"TiltedLine", [](QPainter& painter) { painter.drawLine(100, 200, 700, 203); }, 1,
                   0},
        RulingCase{"ShortDash", [](QPainter& painter) { painter.drawLine(100, 200, 140, 200); }, 0,
                   0},
        RulingCase{"FilledArea",
                   [](QPainter& painter) { painter.fillRect(100, 100, 600, 80, Qt::black); }, 0, 0},
        RulingCase{"TextOnly",
                   [](QPainter& painter) {
                       QFont font("DejaVu Sans");
                       font.setPixelSize(30);
                       painter.setFont(font);
                       // The bars and tall stems are upright dark strokes, but too short to be
                       // taken for rulings.
                       for (int y : {100, 140, 180})
                           painter.drawText(100, y, "Mmmm Wwww Hhhh Iiii Llll ||||");
                   },
                   0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
