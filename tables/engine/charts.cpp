#include "tables/engine/charts.h"

#include <algorithm>
#include <cmath>

namespace tables::engine {

namespace {

using platform::page_content::Fill;
using platform::page_content::Glyph;
using platform::page_content::Page;

bool centre_inside(const Glyph& glyph, const Box& box) {
    const double cx = (glyph.x0 + glyph.x1) / 2, cy = (glyph.top + glyph.bottom) / 2;
    return cx > box.left && cx < box.right && cy > box.top && cy < box.bottom;
}

bool overlaps(const Glyph& glyph, const Box& box) {
    return glyph.x0 < box.right && glyph.x1 > box.left && glyph.top < box.bottom &&
           glyph.bottom > box.top;
}

// The usual font size of the text in the box; 0 when it holds none.
double text_size(const Box& box, const Page& page) {
    std::vector<double> sizes;
    for (const Glyph& glyph : page.glyphs) {
        if (centre_inside(glyph, box))
            sizes.push_back(glyph.font_size);
    }
    if (sizes.empty())
        return 0;
    const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    return *middle;
}

// Only the part of a fill inside the table counts: a bar reaching past the table's last line
// (its foot on the axis below the labels) is measured where it stands among them.
Box part_inside(const Fill& fill, const Box& box) {
    return {std::max(fill.x0, box.left), std::max(fill.top, box.top), std::min(fill.x1, box.right),
            std::min(fill.bottom, box.bottom)};
}

// No text on the area, or text only in its middle, bare fill at least `margin` above and below.
bool bare(const Box& area, const Page& page, double margin) {
    double text_top = area.bottom, text_bottom = area.top;
    for (const Glyph& glyph : page.glyphs) {
        if (overlaps(glyph, area)) {
            text_top = std::min(text_top, glyph.top);
            text_bottom = std::max(text_bottom, glyph.bottom);
        }
    }
    return text_top - area.top >= margin && area.bottom - text_bottom >= margin;
}

// A rule along the whole of one side of a fill, from `from` to `to` at `at`.
bool ruled_side(const std::vector<Rule>& rules, double at, double from, double to,
                const Settings& settings) {
    return std::any_of(rules.begin(), rules.end(), [&](const Rule& rule) {
        return std::abs(rule.at - at) <= settings.same_position &&
               rule.from <= from + settings.same_position && rule.to >= to - settings.same_position;
    });
}

// A fill with rules on all four sides: a ruled table's cell shaded, empty or not, not a bar.
bool shaded_cell(const Fill& fill, const Rulings& rulings, const Settings& settings) {
    return ruled_side(rulings.horizontal, fill.top, fill.x0, fill.x1, settings) &&
           ruled_side(rulings.horizontal, fill.bottom, fill.x0, fill.x1, settings) &&
           ruled_side(rulings.vertical, fill.x0, fill.top, fill.bottom, settings) &&
           ruled_side(rulings.vertical, fill.x1, fill.top, fill.bottom, settings);
}

} // namespace

bool holds_bare_fill(const FoundTable& table, const Page& page, const Rulings& rulings,
                     const Settings& settings) {
    const double size = text_size(table.box, page);
    if (size <= 0)
        return false;
    const double least_height = settings.chart_fill_height * size;
    return std::any_of(page.fills.begin(), page.fills.end(), [&](const Fill& fill) {
        const Box area = part_inside(fill, table.box);
        return area.right - area.left >= settings.chart_fill_width * size &&
               area.bottom - area.top >= least_height && bare(area, page, least_height) &&
               !(table.ruled && shaded_cell(fill, rulings, settings));
    });
}

std::vector<FoundTable> without_charts(std::vector<FoundTable> tables, const Page& page,
                                       const Rulings& rulings, const Settings& settings) {
    std::erase_if(tables, [&](const FoundTable& table) {
        return holds_bare_fill(table, page, rulings, settings);
    });
    return tables;
}

} // namespace tables::engine
