/*
 * Turns the indices that survive the deletion ranges into page objects of the source and hands
 * them on, in ascending order, to be written.
 */
#include "pages/page_deletion.h"

#include "keeping/kept_pages.h"

#include <vector>

namespace pages {

void write_kept_pages(platform::pdf::Document& source, const DeletionRanges& ranges,
                      const QString& output, const platform::Progress& progress) {
    const auto pages = source.pages();
    std::vector<QPDFPageObjectHelper> kept;
    // Each index is below pages.size(), so the lookup stays in bounds.
    for (const int index : kept_pages(ranges, static_cast<int>(pages.size())))
        kept.push_back(pages[static_cast<size_t>(index)]);
    keeping::write_kept_pages(source, kept, output, progress);
}

} // namespace pages
