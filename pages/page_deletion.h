#pragma once

#include "pages/page_keeping.h"
#include "platform/pdf_document.h"
#include "platform/progress.h"

#include <QString>

namespace pages {

// Writes to `output`, atomically, a new document of the pages of `source` that the ranges
// keep, in their order, with the form fields that have a widget on a kept page and what
// KeptDocument keeps of `source`.
void write_kept_pages(platform::pdf::Document& source, const DeletionRanges& ranges,
                      const QString& output, const platform::Progress& progress = {});

} // namespace pages
