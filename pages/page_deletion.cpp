#include "pages/page_deletion.h"

#include "pages/form_page_appender.h"
#include "pages/kept_document.h"
#include "platform/pdf_writer.h"

#include <vector>

namespace pages {

void write_kept_pages(platform::pdf::Document& source, const DeletionRanges& ranges,
                      const QString& output, const platform::Progress& progress) {
    const auto pages = source.pages();
    std::vector<QPDFPageObjectHelper> kept;
    for (const int index : kept_pages(ranges, static_cast<int>(pages.size())))
        kept.push_back(pages[static_cast<size_t>(index)]);
    auto document = platform::pdf::Document::empty();
    KeptDocument carried(document.qpdf());
    carried.carry(source.qpdf(), FormPageAppender(document).append(source, kept, progress),
                  progress);
    carried.finish(progress);
    platform::pdf::write(document, output, platform::pdf::keeping_protection_of(source), progress);
}

} // namespace pages
