#pragma once

#include "tables/engine/table.h"

#include <vector>

// Tables continued over pages: one table printed in pieces, a piece per page.
namespace tables::engine {

// The tables of the pages `pages` (counted from 1, in the order read), `tables[i]` being those
// of `pages[i]` in reading order. The first table of a page that follows right after the page
// before it goes on from that page's last table when it has as many columns; it joins that
// table, its first row left out when it repeats the table's header (first row).
std::vector<Table> joined_over_pages(const std::vector<int>& pages,
                                     const std::vector<std::vector<Table>>& tables);

} // namespace tables::engine
