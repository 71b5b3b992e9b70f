#pragma once

#include "tables/engine/extractors.h"
#include "tables/engine/table.h"

#include <string>
#include <vector>

namespace tables::engine {

// A list of tables, each a list of rows, each a list of strings or null.
std::string to_json(const std::vector<Table>& tables);

// One page's trace on one line: {"page": 3, "passes": [{"name": "merge_rulings",
// "horizontal": 12, "vertical": 4}, ..., {"name": "trim_prose", "dropped": [{"what": ...,
// "why": ...}]}], "tables": [...]}.
std::string to_json(const PageTrace& page);

} // namespace tables::engine
