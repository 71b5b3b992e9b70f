#include "protect/multiple_files.h"

namespace protect::multiple_files {

void build(QWidget*) {}

} // namespace protect::multiple_files
