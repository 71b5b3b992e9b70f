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

// V = round(N / K) + round(K / 2), both rounded half to even. Throws for K = 0.
std::int64_t pages_per_part(std::int64_t page_count, std::int64_t part_count);

// Consecutive pages [first, first + count) by indices counted from 0; count may be 0.
struct Part {
    int first = 0;
    int count = 0;
    bool operator==(const Part&) const = default;
};

// The files count mode writes, in order: every part holds V - 1 pages and the last one the
// rest; V = 1 gives one empty part per page and V below 1 the whole document in one part.
std::vector<Part> count_mode_parts(int page_count, std::int64_t pages_per_part);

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
