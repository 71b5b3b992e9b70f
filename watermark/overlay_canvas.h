#pragma once

#include "watermark/canvas.h"

#include <qpdf/QPDFObjectHandle.hh>
#include <string>

class QPDF;

namespace watermark {

// Draws the overlay straight into a form XObject of the output document: the content as PDF
// operators, the opacities as ExtGState resources, and `font` (the document's font for the
// text) as the one font resource. Accepts everything it is asked.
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
    std::string content_;
    double font_size_ = 0;
};

} // namespace watermark
