#include "pages/merge.h"

namespace pages::merge {

void build(QWidget*) {}

} // namespace pages::merge
