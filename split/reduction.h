#pragma once

#include "platform/pdf_document.h"
#include "platform/progress.h"

#include <QString>

// The lossless size reduction behind the Reduce PDF Size tab and the driver.
namespace split {

// Makes every content stream of every page reach the writer decoded, so that it compresses it
// afresh with Flate; each is read from the source as it is written. Content that cannot be read
// fails the write with platform::pdf::PdfError, so no output takes its name.
void compress_page_contents(platform::pdf::Document& document,
                            const platform::Progress& progress = {});

// Writes the whole document (outlines, form fields, names, metadata, page labels, and an
// owner-only protection as it was) with every stream Flate-compressed at the highest level,
// object streams generated (a PDF/A source keeps the layout it had, and so its version) and
// objects nothing refers to left out. The written file is read
// back, once the document is let go, before it takes the output's place: one that does not
// open without repairs, or with another page count, fails with PdfError and leaves the output
// path as it was.
void write_reduced(platform::pdf::Document document, const QString& path,
                   const platform::Progress& progress = {});

} // namespace split
