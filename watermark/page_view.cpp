#include "watermark/page_view.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace watermark {

namespace {

// The crop box as far as it lies on the media box; the media box when there is none to read.
PageBox visible_box(QPDFPageObjectHelper& page, const PageBox& media) {
    try {
        auto crop = page.getAttribute("/CropBox", false);
        if (!crop.isRectangle())
            return media;
        const auto r = crop.getArrayAsRectangle();
        const double left = std::max(std::min(r.llx, r.urx), media.left);
        const double bottom = std::max(std::min(r.lly, r.ury), media.bottom);
        const double right = std::min(std::max(r.llx, r.urx), media.left + media.width);
        const double top = std::min(std::max(r.lly, r.ury), media.bottom + media.height);
        if (right <= left || top <= bottom)
            return media;
        return {left, bottom, right - left, top - bottom};
    } catch (const std::exception&) {
        return media;
    }
}

// The page's turn clockwise in quarter turns (0 to 3); a turn that is not a whole number of
// quarters counts as none.
int quarter_turns(QPDFPageObjectHelper& page) {
    try {
        auto rotate = page.getAttribute("/Rotate", false);
        if (!rotate.isInteger() || rotate.getIntValue() % 90 != 0)
            return 0;
        return static_cast<int>(((rotate.getIntValue() / 90) % 4 + 4) % 4);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

PageView page_view(QPDFPageObjectHelper& page) {
    const PageBox media = stamp_page_box(page);
    const PageBox box = visible_box(page, media);
    const double left = box.left;
    const double bottom = box.bottom;
    const double right = box.left + box.width;
    const double top = box.bottom + box.height;
    switch (quarter_turns(page)) {
    case 1: // shown turned clockwise: the page's left edge is at the top
        return {box.height, box.width, {0, 1, -1, 0, right, bottom}};
    case 2:
        return {box.width, box.height, {-1, 0, 0, -1, right, top}};
    case 3:
        return {box.height, box.width, {0, -1, 1, 0, left, top}};
    default:
        return {box.width, box.height, {1, 0, 0, 1, left, bottom}};
    }
}

} // namespace watermark
