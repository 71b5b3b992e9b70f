#include "cli/run.h"
#include "platform/process_privacy.h"

int main(int argc, char** argv) {
    platform::keep_memory_private();
    return cli::run(argc, argv);
}
