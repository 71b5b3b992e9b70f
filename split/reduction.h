#pragma once

#include "platform/pdf_document.h"
#include "platform/progress.h"

#include <QString>

// The lossless size reduction behind the Reduce PDF Size tab and the driver.
namespace split {

// Decodes every content stream of every page, in page order, so that the writer compresses it
// afresh with Flate. Throws platform::pdf::PdfError for content that cannot be read, before
// any output exists.
void compress_page_contents(platform::pdf::Document& document,
                            const platform::Progress& progress = {});

// Writes the whole document (outlines, form fields, names, metadata, page labels, and an
// owner-only protection as it was) with every stream Flate-compressed at the highest level,
// object streams generated and objects nothing refers to left out. The written file is read
// back before it takes the output's place: one that does not open without repairs, or with
// another page count, fails with PdfError and leaves the output path as it was.
void write_reduced(platform::pdf::Document& document, const QString& path,
                   const platform::Progress& progress = {});

} // namespace split
