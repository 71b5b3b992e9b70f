/*
 * Pure arithmetic on page numbers and sizes: rounding a quotient, dividing pages into near-equal
 * parts, and judging one typed range. Users count pages from 1, while the resulting parts count
 * from 0.
 */
#include "split/split_plan.h"

#include "app_core/whole_number.h"

#include <stdexcept>

namespace split {

std::int64_t round_half_even_quotient(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0)
        throw std::domain_error("division by zero");
    // Floor division; the remainder then takes the sign of the denominator.
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    // C++ division truncates toward zero, so mixed signs need a step down: -7 / 2 gives -3
    // remainder -1, corrected to -4 remainder 1. Both neighbours are then equally near, and the
    // even -4 is returned.
    if (remainder != 0 && ((remainder < 0) != (denominator < 0))) {
        --quotient;
        remainder += denominator;
    }
    // Distances to the two neighbours, both non-negative and free of overflow.
    const std::int64_t below = denominator > 0 ? remainder : -remainder;
    const std::int64_t above = denominator > 0 ? denominator - remainder : remainder - denominator;
    if (below < above || (below == above && quotient % 2 == 0))
        return quotient;
    return quotient + 1;
}

bool part_count_fits(std::int64_t part_count, int page_count) {
    return part_count >= 1 && part_count <= page_count;
}

std::vector<Part> count_mode_parts(int page_count, int part_count) {
    const int shortest = page_count / part_count;
    // The leftover pages go one each to the first parts: 10 pages in 3 parts give 4, 3 and 3.
    const int longer_parts = page_count % part_count;
    std::vector<Part> parts;
    int first = 0;
    for (int index = 0; index < part_count; ++index) {
        const int count = shortest + (index < longer_parts ? 1 : 0);
        parts.push_back(Part{.first = first, .count = count});
        first += count;
    }
    return parts;
}

SetDecision judge_set(const QString& from_text, const QString& to_text, int page_count) {
    if (from_text.isEmpty())
        return {};
    const std::int64_t from = app::whole_number(from_text);
    // A From on the last page is skipped too, as a range needs a later page to end on. A negative
    // From passes here and is refused below.
    if (from == 0 || from >= page_count)
        return {};
    const SetDecision refused{.verdict = SetVerdict::refuse, .pages = {}};
    if (to_text.isEmpty())
        return refused;
    const std::int64_t to = app::whole_number(to_text);
    if (to == 0 || to > page_count || to <= from || from < 1)
        return refused;
    // Pages 3 to 5 become first 2, count 3.
    return {.verdict = SetVerdict::accept,
            .pages = Part{.first = static_cast<int>(from - 1),
                          .count = static_cast<int>(to - from + 1)}};
}

} // namespace split
