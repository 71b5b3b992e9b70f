#pragma once

#include "watermark/stamp_colour.h"

#include <optional>

namespace watermark {

struct StampText;

// What the stamp asks of the surface it draws the overlay on. A surface may refuse the
// opacities and a colour that carries an opacity; the stamp then falls back.
class Canvas {
  public:
    virtual ~Canvas() = default;

    // Each returns false when the surface refuses it.
    virtual bool set_fill_alpha(double alpha) = 0;
    virtual bool set_stroke_alpha(double alpha) = 0;
    virtual bool set_fill_colour(const Rgb& rgb, std::optional<double> alpha) = 0;

    virtual void save_state() = 0;
    virtual void restore_state() = 0;
    virtual void translate(double x, double y) = 0;
    // Counter-clockwise.
    virtual void rotate(double degrees) = 0;
    // The font that draws `text`, at `size` points.
    virtual void set_font(const StampText& text, double size) = 0;
    // `text` horizontally centred on (x, y), its baseline through that point.
    virtual void draw_centred_string(double x, double y, const StampText& text) = 0;
};

} // namespace watermark
