#pragma once

namespace platform {

// Keeps freed memory in the heap instead of giving it back to the system at once, for the rest
// of the process's life. Where pages are read one after another, each page's content is freed
// before the next one comes; left at its default, the heap gives its top back after every page
// and asks for it again, and the kernel's work for that outweighs the reading. Implemented in
// heap_linux.cpp.
void keep_freed_memory();

} // namespace platform
