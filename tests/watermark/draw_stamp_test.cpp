/*
 * Checks the sequence of canvas calls by which draw_stamp puts a text on a page, including how it
 * falls back when a canvas refuses opacity. RecordingCanvas stands in for a real surface: it
 * writes each call down as a line of text and answers according to its flags. The parameterised
 * test sets those flags from a Refusals case and compares the full call list with the opacity and
 * colour calls of that case followed by the shared drawing calls. The last test looks at the
 * opacity step alone.
 */
#include "watermark/canvas.h"
#include "watermark/stamp.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using watermark::Rgb;

// A surface that writes down what it is asked and refuses what it is told to.
class RecordingCanvas : public watermark::Canvas {
  public:
    // Set these before drawing. They change only the answers and the " refused" mark; a refused
    // call is still recorded.
    bool refuse_fill_alpha = false;
    bool refuse_stroke_alpha = false;
    bool refuse_colour_with_alpha = false;
    std::vector<std::string> calls;

    // Recorded before answering, so a test sees refused attempts as well. std::to_string writes
    // six decimals, which is why 0.2 appears as "0.200000" in the expected lines.
    bool set_fill_alpha(double alpha) override {
        calls.push_back("fill alpha " + std::to_string(alpha) +
                        (refuse_fill_alpha ? " refused" : ""));
        return !refuse_fill_alpha;
    }
    bool set_stroke_alpha(double alpha) override {
        calls.push_back("stroke alpha " + std::to_string(alpha) +
                        (refuse_stroke_alpha ? " refused" : ""));
        return !refuse_stroke_alpha;
    }
    bool set_fill_colour(const Rgb& rgb, std::optional<double> alpha) override {
        // Only a colour that comes with an opacity can be refused. A plain colour is accepted
        // whatever the flags say, so the fallback to it succeeds.
        const bool refused = alpha && refuse_colour_with_alpha;
        calls.push_back("colour " + std::to_string(rgb.red) + " " + std::to_string(rgb.green) +
                        " " + std::to_string(rgb.blue) +
                        (alpha ? " alpha " + std::to_string(*alpha) : "") +
                        (refused ? " refused" : ""));
        return !refused;
    }
    void save_state() override { calls.push_back("save"); }
    void restore_state() override { calls.push_back("restore"); }
    void translate(double x, double y) override {
        calls.push_back("translate " + std::to_string(x) + " " + std::to_string(y));
    }
    void rotate(double degrees) override { calls.push_back("rotate " + std::to_string(degrees)); }
    void set_font(const watermark::StampText& text, double size) override {
        calls.push_back("font for " + text.text.toStdString() + " " + std::to_string(size));
    }
    void draw_centred_string(double x, double y, const watermark::StampText& text) override {
        calls.push_back("centred " + text.text.toStdString() + " at " + std::to_string(x) + " " +
                        std::to_string(y));
    }
};

// These calls are the same in every case, as refusals affect only what comes before them. Moving
// the origin to the anchor first and then turning makes the text turn about its anchor, and it is
// therefore drawn at 0, 0. The save and restore around them keep the move and the turn from
// reaching later drawing. The numbers are those of the geometry in the test below, with six
// decimals.
const std::vector<std::string> drawing{"save",
                                       "translate 324.970100 382.126400",
                                       "rotate 54.753000",
                                       "font for SAMPLE 173.764900",
                                       "centred SAMPLE at 0.000000 0.000000",
                                       "restore"};

struct Refusals {
    std::string name;
    bool fill_alpha, stroke_alpha, colour_with_alpha;
    // The calls expected ahead of the drawing ones, in order, with refused attempts included.
    std::vector<std::string> opacity_and_colour;
};

class DrawStamp : public testing::TestWithParam<Refusals> {};

TEST_P(DrawStamp, SetsOpacityAndColourThenDrawsTheTurnedCentredText) {
    const auto& refusals = GetParam();
    RecordingCanvas canvas;
    canvas.refuse_fill_alpha = refusals.fill_alpha;
    canvas.refuse_stroke_alpha = refusals.stroke_alpha;
    canvas.refuse_colour_with_alpha = refusals.colour_with_alpha;
    // A change to these values must be repeated in the drawing list above, where 173.7649 is
    // written as 173.764900.
    watermark::StampGeometry geometry{
        .angle_deg = 54.753, .font_size = 173.7649, .anchor_x = 324.9701, .anchor_y = 382.1264};
    watermark::StampText text;
    text.text = "SAMPLE";
    watermark::draw_stamp(canvas, text, geometry, {0.5, 0.5, 0.5});

    auto expected = refusals.opacity_and_colour;
    expected.insert(expected.end(), drawing.begin(), drawing.end());
    // Comparing whole lists also catches an extra call, a missing one or a changed order.
    EXPECT_EQ(canvas.calls, expected);
}

// One accepted opacity is enough for the colour to be tried with its alpha, as the second case
// shows. If that colour is refused, the same colour follows without alpha. With both opacities
// refused, no alpha is tried and a paler colour replaces the transparency: 0.5 at opacity 0.2 over
// white gives 0.2 * 0.5 + 0.8 * 1 = 0.9.
INSTANTIATE_TEST_SUITE_P(
    Canvases, DrawStamp,
    testing::Values(Refusals{"accepting_everything",
                             false,
                             false,
                             false,
                             {"fill alpha 0.200000", "stroke alpha 0.200000",
                              "colour 0.500000 0.500000 0.500000 alpha 0.200000"}},
                    Refusals{"refusing_only_the_fill_opacity",
                             true,
                             false,
                             false,
                             {"fill alpha 0.200000 refused", "stroke alpha 0.200000",
                              "colour 0.500000 0.500000 0.500000 alpha 0.200000"}},
                    Refusals{"refusing_a_colour_with_opacity",
                             false,
                             false,
                             true,
                             {"fill alpha 0.200000", "stroke alpha 0.200000",
                              "colour 0.500000 0.500000 0.500000 alpha 0.200000 refused",
                              "colour 0.500000 0.500000 0.500000"}},
                    Refusals{"refusing_both_opacities",
                             true,
                             true,
                             false,
                             {"fill alpha 0.200000 refused", "stroke alpha 0.200000 refused",
                              "colour 0.900000 0.900000 0.900000"}}),
    [](const auto& info) { return info.param.name; });

TEST(ApplyFillTransparency, AsksForBothOpacitiesWhateverTheFirstAnswer) {
    RecordingCanvas canvas;
    canvas.refuse_fill_alpha = true;
    canvas.refuse_stroke_alpha = true;
    EXPECT_FALSE(watermark::_apply_fill_transparency(canvas, 0.2));
    // Two calls prove that the stroke opacity is asked for even after the fill opacity was
    // refused; a short-circuiting "or" or "and" in the wrong place could lose one of them. The
    // count is taken before the second request adds its own calls.
    EXPECT_EQ(canvas.calls.size(), 2u);
    canvas.refuse_stroke_alpha = false;
    // The fill is still refused here, so the stroke's acceptance alone makes the result true.
    EXPECT_TRUE(watermark::_apply_fill_transparency(canvas, 0.2));
}

} // namespace
