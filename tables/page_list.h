#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// The page lists the Extract Tables tab reads through the whole-number conversion, in one place;
// the extractor's own selection text is read by tables/engine/page_selection.h.
namespace tables {

// Method 1's selection: the one page its text names through the whole-number conversion
// ("03" is page 3), or "all" for an empty text. Throws std::invalid_argument otherwise.
std::string single_page_selection(const QString& page);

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

// The pages of `spans` that lie in a document of `page_count` pages, in order, counted from 1;
// the others are skipped without a word.
std::vector<int> pages_within(const std::vector<PageSpan>& spans, std::int64_t page_count);

// The failure description for method 3's spans without any table: "on page 3" when they
// name one page.
std::string no_tables_found(const std::vector<PageSpan>& spans);

} // namespace tables
