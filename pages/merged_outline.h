#pragma once

#include "platform/pdf_document.h"

// Bookmarks carried from merged inputs into the merged document.
namespace pages {

// Appends the bookmarks of `source` after those `target` already has. Call it after the pages
// of `source` were appended to `target`: the copied bookmarks then lead to those copies, and a
// bookmark whose page was not appended leads nowhere.
void append_outline(platform::pdf::Document& target, platform::pdf::Document& source);

} // namespace pages
