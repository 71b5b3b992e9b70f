#pragma once

#include "pages/replacement_mapping.h"
#include "platform/pdf_document.h"
#include "platform/progress.h"

#include <QString>
#include <vector>

// Swapping pages of a base document for pages of a replacement document.
namespace pages {

// Gives `base` the pages `mapping` names. A replaced page keeps its place in the page tree, so
// the outlines, links, page labels and form of `base` stay as they were; form fields whose
// widgets lay only on replaced pages leave the form, and the replacement pages bring their
// own annotations and fields, links and named destinations (see keeping::carry_inserted_pages).
// A stop asked through `progress` is heard between pages; the base on disk is not touched.
void apply_replacement(platform::pdf::Document& base, platform::pdf::Document& replacement,
                       const std::vector<PageSource>& mapping,
                       const platform::Progress& progress = {});

// Writes `base` back over the file it came from, atomically (a failure leaves that file whole),
// keeping the encryption a base without a user password had. A stop asked before it begins is
// heard; once the rewrite has begun it runs to its end.
void write_in_place(platform::pdf::Document& base, const QString& path,
                    const platform::Progress& progress = {});

} // namespace pages
