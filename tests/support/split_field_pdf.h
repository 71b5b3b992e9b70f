#pragma once

#include <string>

namespace fixtures {

// `pages` labelled pages with one text field "split" of value "Bo" whose two widgets lie on the
// first and the last page.
std::string split_field_pdf(int pages);

} // namespace fixtures
