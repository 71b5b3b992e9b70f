#pragma once

#include "platform/page_content.h"
#include "tables/engine/settings.h"

#include <vector>

// Ruling segments snapped and joined into the lines a reader would see.
namespace tables::engine {

// A horizontal rule lies at y = `at` from x = `from` to `to`; a vertical one at x = `at`.
struct Rule {
    double at, from, to;
};

struct Rulings {
    std::vector<Rule> horizontal; // by position, then start
    std::vector<Rule> vertical;
};

// Segments closer than a point or two across are one rule; pieces along one line with small
// gaps between them (dashes, cell-by-cell strokes) are joined.
Rulings merge_rulings(const std::vector<platform::page_content::Segment>& segments,
                      const Settings& settings);

} // namespace tables::engine
