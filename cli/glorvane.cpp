#include "cli/run.h"
#include "platform/documents_to_exit.h"
#include "platform/process_privacy.h"

int main(int argc, char** argv) {
    platform::keep_memory_private();
    // The process ends with its job: its documents need not be freed one object at a time.
    platform::pdf::keep_documents_to_exit();
    return cli::run(argc, argv);
}
