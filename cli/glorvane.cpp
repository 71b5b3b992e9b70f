#include "cli/run.h"

int main(int argc, char** argv) {
    // Start-up that every program of the project runs before anything else belongs here.
    return cli::run(argc, argv);
}
