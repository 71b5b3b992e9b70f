#pragma once

#include "watermark/stamp_colour.h"
#include "watermark/stamp_geometry.h"
#include "watermark/stamp_text.h"

#include <array>
#include <map>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <string>
#include <utility>

class QPDF;

// The diagonal watermark stamp: one large translucent line of text laid over a page along
// its diagonal, shared by both watermark tabs.
namespace watermark {

inline const char* const watermark_font = "Helvetica-Bold";
inline constexpr double alpha_target = 0.2;
inline constexpr double OFFSET_FRACTION = 0.08;

class Canvas;

// Sets both opacities, each whatever happened to the other; true when either was accepted.
bool _apply_fill_transparency(Canvas& canvas_obj, double alpha);

// The stamp's drawing on one overlay: opacity, colour, then the turned, centred text.
void draw_stamp(Canvas& canvas, const StampText& text, const StampGeometry& geometry,
                const Rgb& base_rgb);

// The media box read as the stamp reads it: its lower-left corner and size, or a 595 x 842
// page at (0, 0) when the box cannot be read.
struct PageBox {
    double left = 0;
    double bottom = 0;
    double width = fallback_page_width;
    double height = fallback_page_height;
};
PageBox stamp_page_box(QPDFPageObjectHelper& page);

// What one output document shares among its stamped pages: the text and colour, prepared
// once, and one overlay form per distinct page size, so the output grows by a few kilobytes
// rather than by a copy per page.
class DocumentStamp {
  public:
    DocumentStamp(QPDF& pdf, StampText text, const Rgb& base_rgb);

    const StampText& text() const { return text_; }
    const Rgb& base_rgb() const { return base_rgb_; }

    // The overlay of a `pw` x `ph` page, drawn on first use.
    QPDFObjectHandle overlay(double pw, double ph);
    // The content "q" put before a stamped page's own content.
    QPDFObjectHandle opening();
    // The content after it: "Q", then the overlay named `name` drawn through `placement`.
    QPDFObjectHandle closing(const std::string& name, const std::array<double, 6>& placement);

  private:
    QPDF& pdf_;
    StampText text_;
    Rgb base_rgb_;
    QPDFObjectHandle font_;
    QPDFObjectHandle opening_;
    std::map<std::pair<double, double>, QPDFObjectHandle> overlays_;
    std::map<std::string, QPDFObjectHandle> closings_;
};

// Lays the stamp over `page`, a page of the document `stamp` was made for. A page whose
// overlay cannot be merged keeps its content unstamped; a failure drawing the overlay throws.
void _stamp_page(QPDFPageObjectHelper& page, DocumentStamp& stamp);

} // namespace watermark
