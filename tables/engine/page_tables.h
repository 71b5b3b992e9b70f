#pragma once

#include "platform/page_content.h"
#include "tables/engine/settings.h"
#include "tables/engine/table.h"
#include "tables/engine/trace.h"

#include <vector>

namespace tables::engine {

// Every table on the page in reading order (top to bottom, then left to right): ruled tables
// where the rulings form a grid that fits the text, unruled tables elsewhere.
// `trace`, when given, hears what every pass produced and dropped.
std::vector<Table> page_tables(const platform::page_content::Page& page,
                               const Settings& settings = {}, Trace* trace = nullptr);
// The same tables with where each lies on the page.
std::vector<FoundTable> found_tables(const platform::page_content::Page& page,
                                     const Settings& settings = {}, Trace* trace = nullptr);

} // namespace tables::engine
