#include "reader/serve.h"

#include <cstdlib>
#include <malloc.h>

// Started by the table finder with the memory budget in bytes as its one argument.
int main(int argc, char** argv) {
    if (argc != 2)
        return EXIT_FAILURE;
    // Each page's content is freed before the next is read; left at its default, the heap
    // would give its top back after every page and ask for it again, and the kernel's work
    // for that outweighed the reading. Kept, it is counted in the address-space limit alike.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // A scanned page's pictures are megabytes each, made and freed many times; from the heap
    // they are not mapped and unmapped, page by page of memory, every time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    return reader::serve(std::strtoull(argv[1], nullptr, 10));
}
