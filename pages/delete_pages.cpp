#include "pages/delete_pages.h"

namespace pages::delete_pages {

void build(QWidget*) {}

} // namespace pages::delete_pages
