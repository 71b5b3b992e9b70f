#pragma once

#include "platform/pdf_document.h"
#include "platform/progress.h"

#include <QString>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <vector>

namespace keeping {

// Writes to `output`, atomically, a new document of `pages` of `source`, in their order, with
// the form fields that have a widget on them and what KeptDocument keeps of `source`; a
// protected source's encryption and permissions stay.
void write_kept_pages(platform::pdf::Document& source,
                      const std::vector<QPDFPageObjectHelper>& pages, const QString& output,
                      const platform::Progress& progress = {});

} // namespace keeping
