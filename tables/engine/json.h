#pragma once

#include "tables/engine/table.h"

#include <string>
#include <vector>

namespace tables::engine {

// A list of tables, each a list of rows, each a list of strings or null.
std::string to_json(const std::vector<Table>& tables);

} // namespace tables::engine
