/*
 * Flattens the per-page lists into one list, letting a page's first table grow the last table
 * already in the output when the page numbers and column counts show a continuation.
 */
#include "tables/engine/continued_tables.h"

namespace tables::engine {

namespace {

std::size_t width(const Table& table) {
    return table.empty() ? 0 : table.front().size();
}

} // namespace

std::vector<Table> joined_over_pages(const std::vector<int>& pages,
                                     const std::vector<std::vector<Table>>& tables) {
    std::vector<Table> out;
    for (std::size_t p = 0; p < tables.size(); ++p) {
        for (std::size_t t = 0; t < tables[p].size(); ++t) {
            const Table& table = tables[p][t];
            // tables[p - 1] must hold a table, so that out.back() comes from the page just before
            // and not from an earlier one: of pages 3, 4 and 5 with nothing on 4, none join.
            const bool goes_on = t == 0 && p > 0 && pages[p] == pages[p - 1] + 1 &&
                                 !tables[p - 1].empty() && !out.empty() &&
                                 width(out.back()) == width(table) && width(table) > 0;
            if (!goes_on) {
                out.push_back(table);
                continue;
            }
            const bool header_again = !table.empty() && table.front() == out.back().front();
            out.back().insert(out.back().end(), table.begin() + (header_again ? 1 : 0),
                              table.end());
        }
    }
    return out;
}

} // namespace tables::engine
