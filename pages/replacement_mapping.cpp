/*
 * Works out how a range of base pages is swapped for replacement pages: it suggests the last
 * replacement page, checks the four numbers and lists the source of each new page. Typed numbers
 * count from 1, page indexes from 0. The listing checks only that replacement pages exist, so
 * first_invalid_field should pass before it is called.
 */
#include "pages/replacement_mapping.h"

#include "app_core/whole_number.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace pages {

namespace {

// Typed numbers saturate at 64 bits; so does the fill, instead of wrapping around.
std::int64_t saturated(__int128 value) {
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    return value < low ? low : value > high ? high : static_cast<std::int64_t>(value);
}

} // namespace

std::int64_t filled_to_page(std::int64_t start, std::int64_t end, std::int64_t from) {
    // The sum is formed in 128 bits, so it cannot overflow before it is clamped; start 3, end 5
    // and from 10 give 12.
    return saturated(static_cast<__int128>(from) + end - start);
}

std::optional<QString> filled_to_text(const QString& start, const QString& end,
                                      const QString& from) {
    const auto start_page = app::to_whole_number(start);
    const auto end_page = app::to_whole_number(end);
    const auto from_page = app::to_whole_number(from);
    if (!start_page || !end_page || !from_page)
        return std::nullopt;
    return QString::number(filled_to_page(*start_page, *end_page, *from_page));
}

std::optional<ReplaceField> first_invalid_field(const ReplaceNumbers& numbers, int base_count,
                                                int replacement_count) {
    if (numbers.start <= 0 || numbers.start > base_count)
        return ReplaceField::start;
    // Start has already passed here, so an end not below it is also at least 1.
    if (numbers.end < numbers.start || numbers.end > base_count)
        return ReplaceField::end;
    if (numbers.from <= 0 || numbers.from > replacement_count)
        return ReplaceField::from;
    if (numbers.to < numbers.from || numbers.to > replacement_count)
        return ReplaceField::to;
    return std::nullopt;
}

std::vector<PageSource> replacement_mapping(const ReplaceNumbers& numbers, int base_count,
                                            int replacement_count) {
    std::vector<PageSource> mapping;
    mapping.reserve(static_cast<size_t>(base_count));
    // With four base pages, start 2, end 3 and from 5, the result is base 0, replacement 4,
    // replacement 5, base 3.
    std::int64_t next = numbers.from - 1;
    for (int i = 0; i < base_count; ++i) {
        if (i < numbers.start - 1 || i > numbers.end - 1) {
            mapping.push_back({false, i});
            continue;
        }
        // This check also keeps the cast to int below from losing anything.
        if (next < 0 || next >= replacement_count)
            throw std::out_of_range("The replacement file has no page " + std::to_string(next + 1));
        mapping.push_back({true, static_cast<int>(next)});
        ++next;
    }
    return mapping;
}

} // namespace pages
