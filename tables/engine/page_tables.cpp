#include "tables/engine/page_tables.h"

#include "tables/engine/lattice.h"
#include "tables/engine/rulings.h"
#include "tables/engine/stream.h"
#include "tables/engine/text_lines.h"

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
// 2. ruled tables (lattice.cpp): crossing rules form grids that fit the text; ruled column
//    boundaries reopened where several lines keep clear of them, rows and then columns the
//    rules leave out added from text lines and white gaps, glyphs into cells;
// 3. the upright text outside ruled tables into lines and words, fake-bold overprints dropped
//    (text_lines.cpp);
// 4. unruled tables (stream.cpp): candidate regions of lines, columns from shared white gaps,
//    titles, prose and side-by-side tables parted, rows joined from wrapped lines;
// 5. every cell line put into reading order (bidi.cpp), tables into reading order (here).
std::vector<FoundTable> found_tables(const platform::page_content::Page& page) {
    const Rulings rulings = merge_rulings(page.segments);
    std::vector<FoundTable> found = lattice_tables(rulings, page.glyphs);
    std::vector<const Glyph*> free_text;
    for (const Glyph& glyph : page.glyphs) {
        if (glyph.rotation == 0 && !inside_any(glyph, found))
            free_text.push_back(&glyph);
    }
    const std::vector<TextLine> lines = text_lines(free_text);
    for (FoundTable& table : stream_tables(lines, rulings))
        found.push_back(std::move(table));
    reading_order(found);
    return found;
}

std::vector<Table> page_tables(const platform::page_content::Page& page) {
    std::vector<Table> tables;
    for (FoundTable& table : found_tables(page))
        tables.push_back(std::move(table.table));
    return tables;
}

} // namespace tables::engine
