#pragma once

namespace platform {

// The process holds passwords in memory: like a password agent, it makes itself non-dumpable,
// so no core dump of it is written and no other process of the user may read its memory.
// Called first thing in main. Implemented in process_privacy_linux.cpp.
void keep_memory_private();

} // namespace platform
