#pragma once

#include "tables/engine/text_lines.h"

#include <vector>

namespace tables::engine {

// A page set in columns of running text, parted at the white gutters between them so that a
// table inside one column is read apart from the text of the next. Lines that cross a
// gutter (a heading over both columns), and lines with no running text beside them (a table
// across the page below the columns), stay whole, in the first group. Each group is top to
// bottom; a page without such gutters is one group.
std::vector<std::vector<TextLine>> page_columns(const std::vector<TextLine>& lines,
                                                const Settings& settings);

} // namespace tables::engine
