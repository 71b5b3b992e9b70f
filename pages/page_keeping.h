#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// Which pages a delete leaves in place, given up to three typed page ranges.
namespace pages {

// The page indices (from 0) of one range's From and To entries.
struct RangeBounds {
    std::int64_t from = 0;
    std::int64_t to = 0;
};

struct DeletionRanges {
    RangeBounds set1, set2, set3;
};

// An empty entry gives 0, as does "1"; any other text is its whole number minus 1.
// Throws std::invalid_argument when the text is not a whole number (blanks only included).
std::int64_t range_bound(const QString& entry_text);

// Page i stays unless Set1 covers it, or it is not the first page and Set2 or Set3 covers it.
bool keeps_page(const DeletionRanges& ranges, std::int64_t index);

// The indices of the pages that stay, in ascending order.
std::vector<int> kept_pages(const DeletionRanges& ranges, int page_count);

// A set whose two entries are both typed and whose From comes after its To: a slip that would
// delete nothing from it while the run reported success. Its number, 1 to 3, or 0 for none.
int first_reversed_set(const std::array<std::pair<QString, QString>, 3>& typed);

} // namespace pages
