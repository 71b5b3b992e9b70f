/*
 * Maps glyphs, segments and boxes between the page and a frame where text of a given rotation
 * reads upright. The turns are about the origin, so coordinates may come out negative; only
 * relative positions count until a box is turned back.
 */
#include "tables/engine/turn.h"

#include <algorithm>
#include <utility>

namespace tables::engine {

namespace {

using Point = std::pair<double, double>;

// Turns a point on the page so that text of `rotation` reads upright.
Point turned(double x, double y, int rotation) {
    switch (rotation & 3) {
    case 1: // reads downwards
        return {y, -x};
    case 2:
        return {-x, -y};
    case 3: // reads upwards
        return {-y, x};
    default:
        return {x, y};
    }
}

// Completes the full circle: after a turn of 1, a turn of 3 takes (y, -x) back to (x, y).
Point turned_back(double x, double y, int rotation) {
    return turned(x, y, 4 - (rotation & 3));
}

} // namespace

// A turn swaps which corner comes first, hence the min and max: with rotation 1, x 10 to 20 and y
// 30 to 50 become x 30 to 50 and y -20 to -10.
platform::page_content::Glyph upright(const platform::page_content::Glyph& glyph, int rotation) {
    const auto [ax, ay] = turned(glyph.x0, glyph.top, rotation);
    const auto [bx, by] = turned(glyph.x1, glyph.bottom, rotation);
    auto out = glyph;
    out.x0 = std::min(ax, bx), out.x1 = std::max(ax, bx);
    out.top = std::min(ay, by), out.bottom = std::max(ay, by);
    out.rotation = (glyph.rotation - rotation) & 3;
    return out;
}

platform::page_content::Segment upright(const platform::page_content::Segment& segment,
                                        int rotation) {
    const auto [ax, ay] = turned(segment.x0, segment.y0, rotation);
    const auto [bx, by] = turned(segment.x1, segment.y1, rotation);
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

Box on_page(const Box& box, int rotation) {
    const auto [ax, ay] = turned_back(box.left, box.top, rotation);
    const auto [bx, by] = turned_back(box.right, box.bottom, rotation);
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

} // namespace tables::engine
