/*
 * Draws the watermark once per distinct page size as a form and places that form on pages.
 * _stamp_page reads the page's view, gets the form for its size from DocumentStamp, registers it
 * in the page's XObject resources and adds content before and after the page's own. DocumentStamp
 * holds the font, the forms and the small content streams that pages share, so it serves only the
 * document it was built with.
 */
#include "watermark/stamp.h"

#include "watermark/canvas.h"
#include "watermark/overlay_canvas.h"
#include "watermark/page_view.h"
#include "watermark/pdf_number.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <qpdf/QPDF.hh>
#include <stdexcept>

namespace watermark {

bool _apply_fill_transparency(Canvas& canvas_obj, double alpha) {
    // Both calls are made before the `||`, which would otherwise skip the stroke once the fill was
    // accepted.
    const bool fill = canvas_obj.set_fill_alpha(alpha);
    const bool stroke = canvas_obj.set_stroke_alpha(alpha);
    return fill || stroke;
}

void draw_stamp(Canvas& canvas, const StampText& text, const StampGeometry& geometry,
                const Rgb& base_rgb) {
    if (_apply_fill_transparency(canvas, alpha_target)) {
        if (!canvas.set_fill_colour(base_rgb, alpha_target))
            canvas.set_fill_colour(base_rgb, std::nullopt);
    } else {
        // Without opacity the colour is lightened instead: black at 0.2 becomes 0.8 in each
        // channel.
        canvas.set_fill_colour(_blend_with_white(base_rgb, alpha_target), std::nullopt);
    }
    canvas.save_state();
    // Moving first and turning second makes the text turn about the anchor, where it is centred.
    canvas.translate(geometry.anchor_x, geometry.anchor_y);
    canvas.rotate(geometry.angle_deg);
    canvas.set_font(text, geometry.font_size);
    canvas.draw_centred_string(0, 0, text);
    canvas.restore_state();
}

PageBox stamp_page_box(QPDFPageObjectHelper& page) {
    try {
        auto box = page.getAttribute("/MediaBox", false);
        if (!box.isRectangle())
            return {};
        const auto r = box.getArrayAsRectangle();
        // Corners may come in either order: [595 842 0 0] reads as 595 x 842 at (0, 0).
        return {std::min(r.llx, r.urx), std::min(r.lly, r.ury), std::abs(r.urx - r.llx),
                std::abs(r.ury - r.lly)};
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

QPDFObjectHandle standard_font(QPDF& pdf) {
    auto font = QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /Encoding "
                                        "/WinAnsiEncoding >>");
    font.replaceKey("/BaseFont", QPDFObjectHandle::newName(std::string("/") + watermark_font));
    // Made indirect so that the overlays can refer to one font dictionary.
    return pdf.makeIndirectObject(font);
}

// The page's own resources, taking over inherited ones so the page can gain an entry.
QPDFObjectHandle page_resources(QPDFPageObjectHelper& page) {
    auto page_dict = page.getObjectHandle();
    auto resources = page.getAttribute("/Resources", false);
    if (resources.isNull()) {
        resources = QPDFObjectHandle::newDictionary();
        page_dict.replaceKey("/Resources", resources);
    } else if (!resources.isDictionary()) {
        throw std::runtime_error("The page's resources are not a dictionary");
    } else if (!page_dict.hasKey("/Resources")) {
        // An indirect dictionary is attached as it is and stays shared with its other users; a
        // direct one is copied, so replacing a key leaves the parent's alone.
        if (!resources.isIndirect())
            resources = resources.shallowCopy();
        page_dict.replaceKey("/Resources", resources);
    }
    return resources;
}

// The handle is a copy, but it refers to the same dictionary, so a new /XObject shows up in the
// page's resources.
QPDFObjectHandle xobject_resources(QPDFObjectHandle resources) {
    auto xobjects = resources.getKey("/XObject");
    if (xobjects.isNull()) {
        xobjects = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xobjects);
    } else if (!xobjects.isDictionary()) {
        throw std::runtime_error("The page's XObject resources are not a dictionary");
    }
    return xobjects;
}

// A name under which `form` is, or can be, in `xobjects`: pages that share their resources
// but differ in size, or that were stamped before, keep their own overlays.
std::string overlay_name(QPDFObjectHandle xobjects, const QPDFObjectHandle& form) {
    // With /GlvStamp1 held by another form, the answer is /GlvStamp2; where this same form is
    // already listed, its existing name comes back.
    for (int number = 1;; ++number) {
        const std::string name = "/GlvStamp" + std::to_string(number);
        if (!xobjects.hasKey(name) || xobjects.getKey(name).getObjGen() == form.getObjGen())
            return name;
    }
}

void merge_overlay(QPDFPageObjectHelper& page, const QPDFObjectHandle& form, const PageView& view,
                   DocumentStamp& stamp) {
    // The checks that throw come before the first content is added, so a page they refuse gains no
    // lone q.
    auto contents = page.getObjectHandle().getKey("/Contents");
    if (!contents.isNull() && !contents.isStream() && !contents.isArray())
        throw std::runtime_error("The page's contents are neither a stream nor an array");
    auto xobjects = xobject_resources(page_resources(page));
    const std::string name = overlay_name(xobjects, form);
    xobjects.replaceKey(name, form);
    // The page's own content is wrapped in q/Q, so its graphics state cannot reach the stamp.
    page.addPageContents(stamp.opening(), true);
    page.addPageContents(stamp.closing(name, view.placement), false);
}

} // namespace

// The font is chosen from text_, not `text`, which has been moved from; this relies on text_ being
// declared before font_.
DocumentStamp::DocumentStamp(QPDF& pdf, StampText text, const Rgb& base_rgb)
    : pdf_(pdf), text_(std::move(text)), base_rgb_(base_rgb),
      font_(text_.unicode ? make_type0_font(pdf, *text_.unicode) : standard_font(pdf)) {}

QPDFObjectHandle DocumentStamp::overlay(double pw, double ph) {
    const auto key = std::make_pair(pw, ph);
    if (const auto found = overlays_.find(key); found != overlays_.end())
        return found->second;
    OverlayCanvas canvas(pdf_, font_);
    draw_stamp(canvas, text_, stamp_geometry(pw, ph, text_.base_width_1pt), base_rgb_);
    return overlays_.emplace(key, canvas.finish(pw, ph)).first->second;
}

QPDFObjectHandle DocumentStamp::opening() {
    if (!opening_.isInitialized())
        opening_ = QPDFObjectHandle::newStream(&pdf_, "q\n");
    return opening_;
}

QPDFObjectHandle DocumentStamp::closing(const std::string& name,
                                        const std::array<double, 6>& placement) {
    std::string matrix;
    for (const double value : placement)
        matrix += pdf_number(value) + " ";
    // The first Q ends the opening q; the second pair confines the placement matrix to the
    // overlay. The whole content is the key, so pages with the same name and placement share one
    // stream.
    const std::string content = "\nQ\nq " + matrix + "cm " + name + " Do Q\n";
    auto& stream = closings_[content];
    if (!stream.isInitialized())
        stream = QPDFObjectHandle::newStream(&pdf_, content);
    return stream;
}

void _stamp_page(QPDFPageObjectHelper& page, DocumentStamp& stamp) {
    const PageView view = page_view(page);
    const auto form = stamp.overlay(view.width, view.height);
    try {
        merge_overlay(page, form, view, stamp);
    } catch (const std::exception&) {
        // The page goes out without the stamp, as a failed merge leaves it.
    }
}

} // namespace watermark
