#include "watermark/watermark_pages.h"

namespace watermark::watermark_pages {

void build(QWidget*) {}

} // namespace watermark::watermark_pages
