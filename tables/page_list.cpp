/*
 * Converts typed page numbers and ranges into spans, and cuts spans to the pages a document has.
 */
#include "tables/page_list.h"

#include "app_core/whole_number.h"
#include "tables/engine/page_selection.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace tables {

std::string single_page_selection(const QString& page) {
    return page.isEmpty() ? "all" : std::to_string(app::whole_number(page));
}

std::vector<PageSpan> pages_to_read(const QString& numbers, const QString& range) {
    std::vector<PageSpan> pages;
    if (!numbers.isEmpty()) {
        // split keeps empty pieces, so "1,,2" reaches the conversion with an empty piece and fails
        // there.
        for (const QString& piece : numbers.split(',')) {
            const std::int64_t page = app::whole_number(piece);
            pages.push_back({page, page});
        }
    }
    if (range.isEmpty())
        return pages;
    // A minus sign counts as a hyphen too: "-2-5" splits into three pieces and is refused. The
    // order of the ends is not checked; "5-2" becomes a span that holds no page.
    const QStringList ends = range.split('-');
    if (ends.size() != 2)
        throw std::invalid_argument("the page range \"" + range.toStdString() +
                                    "\" is not of the form first-last, such as 2-5");
    return {{app::whole_number(ends[0]), app::whole_number(ends[1])}};
}

std::vector<int> pages_within(const std::vector<PageSpan>& spans, std::int64_t page_count) {
    std::vector<int> pages;
    for (const PageSpan& span : spans) {
        // Both ends are cut to the document, so 2-1000000000 in a document of 3 pages takes two
        // turns, and the cast to int only sees page numbers up to page_count.
        for (std::int64_t page = std::max<std::int64_t>(span.first, 1);
             page <= std::min(span.last, page_count); ++page)
            pages.push_back(static_cast<int>(page));
    }
    return pages;
}

std::string no_tables_found(const std::vector<PageSpan>& spans) {
    if (spans.size() == 1 && spans.front().first == spans.front().last)
        return engine::no_tables_found(std::vector<int>{static_cast<int>(spans.front().first)});
    return engine::no_tables_found(std::vector<int>{});
}

} // namespace tables
