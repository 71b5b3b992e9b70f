#include "pages/replace_pages.h"

namespace pages::replace_pages {

void build(QWidget*) {}

} // namespace pages::replace_pages
