#pragma once

#include <string>

namespace fixtures {

// Two pages whose structure tree and outline are each one chain `depth` deep: every structure
// element's only kid is the next, the last holding the marked content 0 of page 1 (page 1's
// /StructParents 0 leads to it); every bookmark's only kid is the next, each leading to page 1.
std::string deep_pdf(int depth);

} // namespace fixtures
