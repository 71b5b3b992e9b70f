#include "tables/extract_tables.h"

namespace tables::extract_tables {

void build(QWidget*) {}

} // namespace tables::extract_tables
