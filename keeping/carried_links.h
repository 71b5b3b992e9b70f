#pragma once

#include "keeping/destination_translator.h"

#include <vector>

namespace keeping {

// Makes the links of the landed output pages jump where their source links jumped: to the
// output copy of the target page, or to the name that destination was kept under. A link to
// a page that is not in the output is removed (a link annotation) or loses its jump (any
// other annotation, such as a form button). Links to other documents or to the web stay.
void carry_links(const std::vector<Landing>& landed, const DestinationTranslator& translator);

} // namespace keeping
