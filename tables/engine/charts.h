#pragma once

#include "platform/page_content.h"
#include "tables/engine/rulings.h"
#include "tables/engine/settings.h"
#include "tables/engine/table.h"

#include <vector>

// Charts: their labels line up like a table's cells, but their bars and wedges stand beside the
// labels, where a table's shading lies under its text.
namespace tables::engine {

// A filled area in the table's box, large next to its text (see Settings), that its text does
// not cover: nothing is written on it, or only in its middle with bare fill above and below
// (a stacked bar's centred label). In a ruled table a fill with `rulings` on all four sides is
// a shaded cell, even an empty one.
bool holds_bare_fill(const FoundTable& table, const platform::page_content::Page& page,
                     const Rulings& rulings, const Settings& settings);

// The tables that hold no bare fill: a chart is no table.
std::vector<FoundTable> without_charts(std::vector<FoundTable> tables,
                                       const platform::page_content::Page& page,
                                       const Rulings& rulings, const Settings& settings);

} // namespace tables::engine
