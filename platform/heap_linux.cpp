#include "platform/heap.h"

#include <malloc.h>

namespace platform {

void keep_freed_memory() {
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // A page's glyphs, and a scanned page's pictures, are made and freed many times; from the
    // heap they are not mapped and unmapped, page by page of memory, every time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

} // namespace platform
