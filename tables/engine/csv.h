#pragma once

#include "tables/engine/table.h"

#include <string>
#include <vector>

namespace tables::engine {

// UTF-8 with a byte-order mark, fields quoted as RFC 4180 asks, CRLF line ends, one empty
// line between two tables; a null cell is an empty field. A cell that a spreadsheet would
// run as a formula ("=SUM(A1:A2)", "@cmd", "-2+3") gets a leading apostrophe; numbers such
// as "-12.5" stay as they are.
std::string to_csv(const std::vector<Table>& tables);

} // namespace tables::engine
