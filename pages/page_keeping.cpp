/*
 * Decides which pages survive a delete: typed numbers counted from 1 become bounds counted from 0,
 * and each page index is tested against three ranges.
 */
#include "pages/page_keeping.h"

#include "app_core/whole_number.h"

#include <limits>

namespace pages {

std::int64_t range_bound(const QString& entry_text) {
    if (entry_text.isEmpty())
        return 0;
    const std::int64_t number = app::whole_number(entry_text);
    // Saturated conversions stay below every page index rather than wrapping around.
    return number == std::numeric_limits<std::int64_t>::min() ? number : number - 1;
}

namespace {

// Both ends are inclusive, so 2 to 2 covers one page and a reversed range covers none.
bool covers(const RangeBounds& range, std::int64_t index) {
    return range.from <= index && index <= range.to;
}

} // namespace

bool keeps_page(const DeletionRanges& ranges, std::int64_t index) {
    if (covers(ranges.set1, index))
        return false;
    // An unused Set2 or Set3 is 0 to 0, which would take the first page with it; index 0 is
    // therefore exempt from both.
    return index == 0 || (!covers(ranges.set2, index) && !covers(ranges.set3, index));
}

std::vector<int> kept_pages(const DeletionRanges& ranges, int page_count) {
    std::vector<int> kept;
    for (int i = 0; i < page_count; ++i)
        if (keeps_page(ranges, i))
            kept.push_back(i);
    return kept;
}

int first_reversed_set(const std::array<std::pair<QString, QString>, 3>& typed) {
    for (size_t set = 0; set < typed.size(); ++set) {
        const auto& [from, to] = typed[set];
        // Equal bounds pass: 3 to 3 is a range of one page.
        if (!from.isEmpty() && !to.isEmpty() && range_bound(from) > range_bound(to))
            return static_cast<int>(set) + 1;
    }
    return 0;
}

} // namespace pages
