#pragma once

#include <QString>
#include <string>
#include <vector>

// What a page shows, as a table finder needs it: the glyphs, the ruling lines and the filled
// areas, in the page space the reader sees (the page's /Rotate applied, points, origin top left, y
// downwards).
namespace platform::page_content {

struct Glyph {
    std::string text; // UTF-8
    double x0, top, x1, bottom;
    double font_size;
    int rotation;       // quarter turns of the baseline, clockwise as the reader sees it: 0 upright
    double spacing = 0; // white the character spacing sets after the glyph, in points
    bool bold = false;  // set in a bold face (the font's flags, weight or name say so)
};

// An axis-parallel ruling: horizontal when y0 == y1, vertical when x0 == x1.
struct Segment {
    double x0, y0, x1, y1;
    bool horizontal() const { return y0 == y1; }
};

// The bounding box of a filled shape that is no ruling: a bar or wedge of a chart, shading.
struct Fill {
    double x0, top, x1, bottom;
};

struct Page {
    double width = 0;
    double height = 0;
    std::vector<Glyph> glyphs;
    std::vector<Segment> segments;
    std::vector<Fill> fills;
};

} // namespace platform::page_content
