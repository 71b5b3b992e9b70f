/*
 * Works out the stamp's turn, font size and anchor from the page size and the text's width.
 */
#include "watermark/stamp_geometry.h"

#include "watermark/stamp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace watermark {

StampGeometry stamp_geometry(double pw, double ph, double base_width_1pt) {
    constexpr double degrees_per_radian = 180.0 / std::numbers::pi;
    StampGeometry g{.pw = pw, .ph = ph};
    g.angle_deg = pw == 0 && ph == 0 ? 0.0 : std::atan2(ph, pw) * degrees_per_radian;
    g.cos_t = std::abs(std::cos(g.angle_deg / degrees_per_radian));
    g.sin_t = std::abs(std::sin(g.angle_deg / degrees_per_radian));
    g.margin = 0.02 * std::min(pw, ph);
    g.avail_w = std::max(10.0, pw - 2 * g.margin);
    g.avail_h = std::max(10.0, ph - 2 * g.margin);
    // A line one em high and w ems long, once turned, is w*cos + sin ems wide and w*sin + cos
    // high. On 595 x 842 with w = 6, width allows about 133 and height 149, so the size is 0.98 *
    // 133, about 131.
    g.s1 = g.avail_w / (base_width_1pt * g.cos_t + g.sin_t);
    g.s2 = g.avail_h / (base_width_1pt * g.sin_t + g.cos_t);
    // The floor comes before the factor and the cap after it.
    g.font_size = std::min(0.98 * std::max(12.0, std::min(g.s1, g.s2)), 800.0);
    g.delta = OFFSET_FRACTION * std::min(pw, ph);
    g.u_len = std::sqrt(pw * pw + ph * ph);
    if (g.u_len == 0)
        g.u_len = 1.0;
    // Moves the anchor towards the lower right: by about 27 and -39 on 595 x 842.
    g.dx = pw / g.u_len * g.delta;
    g.dy = -ph / g.u_len * g.delta;
    g.anchor_x = pw / 2 + g.dx;
    g.anchor_y = ph / 2 + g.dy;
    return g;
}

} // namespace watermark
