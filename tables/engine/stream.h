#pragma once

#include "tables/engine/rulings.h"
#include "tables/engine/settings.h"
#include "tables/engine/table.h"
#include "tables/engine/text_lines.h"
#include "tables/engine/trace.h"

#include <vector>

// Unruled tables: regions where several consecutive text lines share whitespace gaps.
namespace tables::engine {

// The tables among `lines` (upright text outside ruled tables, top to bottom). Rows follow
// the baselines; a line that only continues cells of the row above joins that row. Columns
// are the gaps that the rows share; running text, headings, titles and lone lines are left
// out. A wide white gutter between two tables of their own parts them.
// Horizontal rules that separate most rows of a region decide its rows.
std::vector<FoundTable> stream_tables(const std::vector<TextLine>& lines, const Rulings& rulings,
                                      const Settings& settings, Trace* trace = nullptr);

} // namespace tables::engine
