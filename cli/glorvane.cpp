#include "cli/run.h"
#include "platform/page_reader_child.h"

int main(int argc, char** argv) {
    platform::page_reader::serve_if_asked(argc, argv);
    return cli::run(argc, argv);
}
