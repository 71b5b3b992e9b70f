#pragma once

#include "keeping/destination_translator.h"

#include <qpdf/QPDF.hh>

// What the catalog of the sources of a page operation says about the whole document: how it
// opens, its optional content (layers) and its attached files.
namespace keeping {

// The output opens as `source` does: page mode, page layout, viewer preferences, and the open
// action, which leads to the output copy of its page and goes when that page did not land.
void carry_opening_view(QPDF& output, QPDF& source, const DestinationTranslator& translator);

// The layers of `source` join the output's, each in the state it shows in, so that pages look
// as in their source.
void carry_layers(QPDF& output, QPDF& source);

// The attached files of `source` join the output's; a name already there gets a suffix.
void carry_attachments(QPDF& output, QPDF& source);

} // namespace keeping
