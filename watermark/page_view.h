#pragma once

#include "watermark/stamp.h"

#include <array>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace watermark {

// A page as a viewer shows it: the part of the media box inside the crop box, turned by the
// page's /Rotate. The stamp is drawn upright on a `width` x `height` page and put in place by
// `placement`, the matrix from that upright drawing to the page's own space.
struct PageView {
    double width = fallback_page_width;
    double height = fallback_page_height;
    std::array<double, 6> placement{1, 0, 0, 1, 0, 0};
};

// An unturned page without a smaller crop box gives its media box as stamp_page_box reads it,
// placed at the box's lower-left corner.
PageView page_view(QPDFPageObjectHelper& page);

} // namespace watermark
