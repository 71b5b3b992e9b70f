#pragma once

#include "pages/page_keeping.h"
#include "platform/pdf_document.h"
#include "platform/progress.h"

#include <QString>

namespace pages {

// Writes to `output`, atomically, the pages of `source` that the ranges keep, in their order,
// keeping the document (see keeping::write_kept_pages).
void write_kept_pages(platform::pdf::Document& source, const DeletionRanges& ranges,
                      const QString& output, const platform::Progress& progress = {});

} // namespace pages
