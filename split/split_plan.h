#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The arithmetic of the Split PDF tab, free of widgets and files.
namespace split {

// numerator / denominator rounded to the nearest whole number, a value exactly halfway going
// to the even neighbour; computed on integers, so 9 / 2 gives 4 and 5 / 2 gives 2 exactly.
// Throws std::domain_error when the denominator is 0.
std::int64_t round_half_even_quotient(std::int64_t numerator, std::int64_t denominator);

// Consecutive pages [first, first + count) by indices counted from 0; count may be 0.
struct Part {
    int first = 0;
    int count = 0;
    bool operator==(const Part&) const = default;
};

// Whether count mode can cut `page_count` pages into `part_count` parts: 1 to the page count.
bool part_count_fits(std::int64_t part_count, int page_count);

// The files count mode writes, in order: exactly `part_count` consecutive parts of near-equal
// length, the first (page_count mod part_count) one page longer. Needs part_count_fits.
std::vector<Part> count_mode_parts(int page_count, int part_count);

// What range mode does with one set of From and To entries.
enum class SetVerdict { skip, refuse, accept };

struct SetDecision {
    SetVerdict verdict = SetVerdict::skip;
    Part pages; // the pages to write when accepted
};

// The From test, then the To test. Entries are converted only when not empty; a text that is
// not a whole number throws std::invalid_argument. A set starting below page 1 is refused, so
// no page outside the document is ever asked for.
SetDecision judge_set(const QString& from_text, const QString& to_text, int page_count);

} // namespace split
