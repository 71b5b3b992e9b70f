#pragma once

#include "platform/page_content.h"
#include "tables/engine/rulings.h"
#include "tables/engine/settings.h"
#include "tables/engine/table.h"
#include "tables/engine/trace.h"

#include <vector>

// Ruled tables: rulings that cross each other form a grid whose cells hold the text.
namespace tables::engine {

// The tables whose rulings form a grid of at least two rows and two columns that fits the
// text (no words cut by its lines). A cell spanning several grid positions keeps its text in
// the top-left one; the others are null.
std::vector<FoundTable> lattice_tables(const Rulings& rulings,
                                       const std::vector<platform::page_content::Glyph>& glyphs,
                                       const Settings& settings, Trace* trace = nullptr);

} // namespace tables::engine
