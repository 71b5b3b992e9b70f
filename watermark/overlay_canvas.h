#pragma once

#include "watermark/canvas.h"

#include <qpdf/QPDFObjectHandle.hh>
#include <string>

class QPDF;

namespace watermark {

// Draws the overlay straight into form XObjects of the output document: the drawing as PDF
// operators in a transparency group, with `font` (the document's font for the text) as its one
// font resource, painted by the overlay form with the opacities as ExtGState resources.
// Accepts everything it is asked.
class OverlayCanvas : public Canvas {
  public:
    OverlayCanvas(QPDF& pdf, QPDFObjectHandle font);

    bool set_fill_alpha(double alpha) override;
    bool set_stroke_alpha(double alpha) override;
    bool set_fill_colour(const Rgb& rgb, std::optional<double> alpha) override;
    void save_state() override;
    void restore_state() override;
    void translate(double x, double y) override;
    void rotate(double degrees) override;
    void set_font(const StampText& text, double size) override;
    void draw_centred_string(double x, double y, const StampText& text) override;

    // The overlay as an indirect form XObject one `pw` x `ph` page large, origin lower left.
    QPDFObjectHandle finish(double pw, double ph);

  private:
    void set_alpha(const char* key, double alpha);

    QPDF& pdf_;
    QPDFObjectHandle font_;
    QPDFObjectHandle ext_g_states_;
    std::string opacity_; // the overlay's own content, before it paints the drawing
    std::string content_; // the drawing
    double font_size_ = 0;
};

} // namespace watermark
