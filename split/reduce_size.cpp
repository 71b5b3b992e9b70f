#include "split/reduce_size.h"

namespace split::reduce_size {

void build(QWidget*) {}

} // namespace split::reduce_size
