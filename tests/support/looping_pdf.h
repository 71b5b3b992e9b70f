#pragma once

#include <string>

namespace fixtures {

// Three labelled pages whose outline and name tree lead back into themselves. Outline: A (to
// page 1) and B (page 2) at the top, B's /Next leading back to A; A's kids C (page 3) and D
// (the name "loop"), D's /Next leading back to C; B's /First is C as well (a shared item), and
// C's /First is A (its own ancestor). The /Dests name tree holds "loop" (page 3) in a node
// reached twice, and its kids lead back to the root and to themselves.
std::string looping_pdf();

} // namespace fixtures
