#include "split/split_pdf.h"

namespace split::split_pdf {

void build(QWidget*) {}

} // namespace split::split_pdf
