#include "watermark/watermark_multiple.h"

namespace watermark::watermark_multiple {

void build(QWidget*) {}

} // namespace watermark::watermark_multiple
