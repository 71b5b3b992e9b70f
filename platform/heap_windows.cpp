#include "platform/heap.h"

namespace platform {

// The Windows heap keeps freed blocks in its low-fragmentation lists by itself: nothing to set.
void keep_freed_memory() {}

} // namespace platform
