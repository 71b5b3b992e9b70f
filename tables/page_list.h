#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace tables {

// A run of pages counted from 1, both ends included; empty when first > last.
struct PageSpan {
    std::int64_t first, last;
    bool operator==(const PageSpan&) const = default;
};

// Method 3's pages in the order typed: one span per number of the comma list `numbers`
// ("3,1", "1, 2"), replaced by the one span of `range` ("2-5") when that is not empty. The
// list is converted first, so a malformed list fails even with a range. Each number goes
// through the whole-number conversion; an empty piece, a range without exactly one hyphen,
// or a piece that is no whole number throws std::invalid_argument. Spans keep a huge range
// from becoming a huge list.
std::vector<PageSpan> pages_to_read(const QString& numbers, const QString& range);

} // namespace tables
