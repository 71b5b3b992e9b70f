#pragma once

namespace watermark {

// Every value the stamp works out for one page, in the order it works them out.
struct StampGeometry {
    double pw = 0;
    double ph = 0;
    double angle_deg = 0;
    double cos_t = 0;
    double sin_t = 0;
    double margin = 0;
    double avail_w = 0;
    double avail_h = 0;
    double s1 = 0;
    double s2 = 0;
    double font_size = 0;
    double delta = 0;
    double u_len = 0;
    double dx = 0;
    double dy = 0;
    double anchor_x = 0;
    double anchor_y = 0;
};

// Width and height used when a page's media box cannot be read (A4 portrait).
inline constexpr double fallback_page_width = 595.0;
inline constexpr double fallback_page_height = 842.0;

// The size, turn and anchor of a text `base_width_1pt` ems long on a `pw` x `ph` page, so
// that the turned text spans the page inside a small margin.
StampGeometry stamp_geometry(double pw, double ph, double base_width_1pt);

} // namespace watermark
