#include "tables/page_list.h"

#include "app_core/whole_number.h"

#include <QStringList>
#include <stdexcept>

namespace tables {

std::vector<PageSpan> pages_to_read(const QString& numbers, const QString& range) {
    std::vector<PageSpan> pages;
    if (!numbers.isEmpty()) {
        for (const QString& piece : numbers.split(',')) {
            const std::int64_t page = app::whole_number(piece);
            pages.push_back({page, page});
        }
    }
    if (range.isEmpty())
        return pages;
    const QStringList ends = range.split('-');
    if (ends.size() != 2)
        throw std::invalid_argument("the page range \"" + range.toStdString() +
                                    "\" is not of the form first-last, such as 2-5");
    return {{app::whole_number(ends[0]), app::whole_number(ends[1])}};
}

} // namespace tables
