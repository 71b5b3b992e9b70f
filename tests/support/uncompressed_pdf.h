#pragma once

#include <string>

namespace fixtures {

// A labelled document (see labelled_pdf) holding every document-level part a rewrite must
// keep: outline, form field, page labels, Info, XMP metadata and a named destination "last".
// Nothing is compressed; each page's content lies in two streams, the second one drawing a
// blue box and ASCIIHex-encoded, so a size reduction has real work on every page.
std::string uncompressed_rich_pdf(int pages);

} // namespace fixtures
