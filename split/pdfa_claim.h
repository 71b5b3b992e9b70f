#pragma once

#include <qpdf/QPDF.hh>

namespace split {

// The part of PDF/A (1, 2, 3, 4) that a document's metadata claims it conforms to; 0 when it
// claims none. Such a document must keep what that part allows: its version, its object
// layout (PDF/A-1 has no object streams), its colour spaces, no transparency.
int pdfa_part(QPDF& pdf);

} // namespace split
