#include "tables/engine/page_tables.h"

#include "tables/engine/charts.h"
#include "tables/engine/lattice.h"
#include "tables/engine/leaders.h"
#include "tables/engine/rulings.h"
#include "tables/engine/stream.h"
#include "tables/engine/text_lines.h"
#include "tables/engine/turn.h"

#include <algorithm>

namespace tables::engine {

namespace {

using platform::page_content::Glyph;

bool inside_any(const Glyph& glyph, const std::vector<FoundTable>& tables) {
    const double cx = (glyph.x0 + glyph.x1) / 2, cy = (glyph.top + glyph.bottom) / 2;
    return std::any_of(tables.begin(), tables.end(), [&](const FoundTable& found) {
        return cx > found.box.left && cx < found.box.right && cy > found.box.top &&
               cy < found.box.bottom;
    });
}

bool side_by_side(const Box& a, const Box& b) {
    return a.top < b.bottom && b.top < a.bottom;
}

// Top to bottom; tables beside each other from left to right.
void reading_order(std::vector<FoundTable>& tables) {
    std::sort(tables.begin(), tables.end(),
              [](const FoundTable& a, const FoundTable& b) { return a.box.top < b.box.top; });
    for (std::size_t i = 1; i < tables.size(); ++i) {
        for (std::size_t j = i; j > 0; --j) {
            const Box& before = tables[j - 1].box;
            const Box& after = tables[j].box;
            if (!side_by_side(before, after) || before.left <= after.left)
                break;
            std::swap(tables[j - 1], tables[j]);
        }
    }
}

} // namespace

// The passes, in order:
// 1. rulings: segments snapped and joined into rules (rulings.cpp);
// 2. ruled tables (lattice_passes.h): crossing rules form grids that fit the text; a grid whose
//    cells are mostly written sideways is turned with its text (turn.cpp); sub-headers under
//    a group header in one box made a row of their own, ruled column boundaries reopened
//    where several lines keep clear of them, rows and then columns the rules leave out added
//    from text lines and white gaps, glyphs into cells, row labels left of the grid added as
//    its first column;
// 3. the text outside ruled tables, direction by direction turned upright (turn.cpp), into
//    lines and words, fake-bold overprints dropped (text_lines.cpp);
// 4. unruled tables: the lines parted at the gutters of a page set in columns
//    (page_columns.cpp), then (stream_passes.h) candidate regions of lines (rows set wide
//    apart at one step kept together), columns set closer than a blank parted, columns from
//    shared white gaps (a header in a gap to the column nearer it), titles, prose and
//    side-by-side tables parted, rows joined from wrapped lines (not a footnote);
// 5. charts dropped: tables holding a filled area their text does not cover (charts.cpp);
// 6. every cell line put into reading order (bidi.cpp), tables into reading order (here);
// 7. dot leaders dropped from the cells (leaders.cpp).
// Unruled tables among the glyphs of one direction outside ruled tables, read turned upright
// with the rules turned alike; their boxes as they lie on the page.
std::vector<FoundTable> unruled_tables(const platform::page_content::Page& page, int rotation,
                                       const std::vector<FoundTable>& ruled,
                                       const Settings& settings, Trace* trace) {
    std::vector<Glyph> turned;
    for (const Glyph& glyph : page.glyphs) {
        if (glyph.rotation == rotation && !inside_any(glyph, ruled))
            turned.push_back(upright(glyph, rotation));
    }
    if (turned.empty())
        return {};
    std::vector<const Glyph*> free_text;
    for (const Glyph& glyph : turned)
        free_text.push_back(&glyph);
    std::vector<platform::page_content::Segment> segments;
    for (const auto& segment : page.segments)
        segments.push_back(upright(segment, rotation));
    const std::vector<TextLine> lines = text_lines(free_text, settings);
    record_pass(trace, "text_lines", {{"quarter_turns", rotation}, {"lines", lines.size()}});
    std::vector<FoundTable> tables =
        stream_tables(lines, merge_rulings(segments, settings), settings, trace);
    for (FoundTable& table : tables)
        table.box = on_page(table.box, rotation);
    return tables;
}

std::vector<FoundTable> found_tables(const platform::page_content::Page& page,
                                     const Settings& settings, Trace* trace) {
    const Rulings rulings = merge_rulings(page.segments, settings);
    record_pass(trace, "merge_rulings",
                {{"horizontal", rulings.horizontal.size()}, {"vertical", rulings.vertical.size()}});
    const std::vector<FoundTable> ruled = lattice_tables(rulings, page.glyphs, settings, trace);
    record_pass(trace, "lattice_tables", {{"tables", ruled.size()}});
    std::vector<FoundTable> found = ruled;
    for (int rotation = 0; rotation < 4; ++rotation) {
        for (FoundTable& table : unruled_tables(page, rotation, ruled, settings, trace))
            found.push_back(std::move(table));
    }
    record_pass(trace, "stream_tables", {{"tables", found.size() - ruled.size()}});
    const std::size_t before_charts = found.size();
    found = without_charts(std::move(found), page, rulings, settings);
    if (PassRecord* pass = record_pass(trace, "without_charts", {{"tables", found.size()}})) {
        if (found.size() < before_charts)
            pass->dropped.emplace_back(std::to_string(before_charts - found.size()) + " tables",
                                       "a filled area their text does not cover: a chart");
    }
    reading_order(found);
    record_pass(trace, "reading_order");
    for (FoundTable& table : found) {
        for (Row& row : table.table) {
            for (auto& cell : row) {
                if (cell)
                    *cell = without_leaders(*cell);
            }
        }
    }
    record_pass(trace, "without_leaders");
    return found;
}

std::vector<Table> page_tables(const platform::page_content::Page& page, const Settings& settings,
                               Trace* trace) {
    std::vector<Table> tables;
    for (FoundTable& table : found_tables(page, settings, trace))
        tables.push_back(std::move(table.table));
    return tables;
}

} // namespace tables::engine
