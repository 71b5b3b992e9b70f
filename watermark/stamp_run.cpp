/*
 * Clamps a page range into the document and stamps its pages in order. The text is prepared once,
 * ahead of the loop, so a text that cannot be drawn throws before a page is changed.
 */
#include "watermark/stamp_run.h"

#include "platform/pdf_document.h"
#include "watermark/stamp.h"

#include <algorithm>
#include <utility>

namespace watermark {

PageRange range_in_document(std::int64_t start, std::int64_t end, int page_count) {
    auto bring_in = [page_count](std::int64_t page) {
        // Clamped while still 64-bit, so narrowing to int cannot overflow; with 10 pages, 12 to 3
        // becomes 10 to 3, then 3 to 10.
        return static_cast<int>(
            std::max<std::int64_t>(1, std::min<std::int64_t>(page, page_count)));
    };
    PageRange range{bring_in(start), bring_in(end)};
    if (range.start > range.end)
        std::swap(range.start, range.end);
    return range;
}

void stamp_range(platform::pdf::Document& document, const QString& text, const Rgb& base_rgb,
                 const PageRange& range, const platform::Progress& progress) {
    auto pages = document.pages();
    DocumentStamp stamp(document.qpdf(), prepare_stamp_text(text), base_rgb);
    const qint64 total = range.end - range.start + 1;
    for (int number = range.start; number <= range.end; ++number) {
        // Counts finished pages, so the first report has 0 done.
        const qint64 done = number - range.start;
        progress.report("Watermarking page " + platform::counted(done + 1) + " of " +
                            platform::counted(total),
                        done, total);
        _stamp_page(pages.at(static_cast<std::size_t>(number - 1)), stamp);
    }
}

} // namespace watermark
