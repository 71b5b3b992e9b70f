#include "platform/heap.h"
#include "reader/serve.h"

#include <cstdlib>

// Started by the table finder with the memory budget in bytes as its one argument.
int main(int argc, char** argv) {
    if (argc != 2)
        return EXIT_FAILURE;
    platform::keep_freed_memory();
    return reader::serve(std::strtoull(argv[1], nullptr, 10));
}
