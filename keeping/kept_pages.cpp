/*
 * Writes chosen pages of one source as a new document, by appending them with their form fields,
 * carrying the rest and saving under the source's protection.
 */
#include "keeping/kept_pages.h"

#include "keeping/form_page_appender.h"
#include "keeping/kept_document.h"
#include "platform/pdf_writer.h"

namespace keeping {

void write_kept_pages(platform::pdf::Document& source,
                      const std::vector<QPDFPageObjectHelper>& pages, const QString& output,
                      const platform::Progress& progress) {
    auto document = platform::pdf::Document::empty();
    KeptDocument kept(document.qpdf());
    // The append is an argument, so the pages are in place before carry starts.
    kept.carry(source.qpdf(), FormPageAppender(document).append(source, pages, progress), progress);
    kept.finish(progress);
    platform::pdf::write(document, output, platform::pdf::keeping_protection_of(source), progress);
}

} // namespace keeping
