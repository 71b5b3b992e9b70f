#pragma once

#include "keeping/destination_translator.h"

#include <qpdf/QPDF.hh>

// Bookmarks carried from a source into an output.
namespace keeping {

// Appends the bookmarks of `source` after those `target` already has. A bookmark leads where
// `translator` says; one that leads nowhere now is left out unless bookmarks below it stay,
// which it then heads without a jump. Each bookmark is read once: one listed twice, or one
// whose siblings or children lead back to it, is copied at its first place only.
void append_outline(QPDF& target, QPDF& source, const DestinationTranslator& translator);

} // namespace keeping
