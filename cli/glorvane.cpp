#include "cli/run.h"
#include "platform/process_privacy.h"

#include <malloc.h>

int main(int argc, char** argv) {
    platform::keep_memory_private();
    // A job allocates and frees a buffer for every stream it copies; left at its default, the
    // heap gives its top back after each and asks for it again (1,500 brk calls decrypting a
    // 2,000-page file instead of 180). The process ends with its job, so keeping it costs nothing.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    return cli::run(argc, argv);
}
