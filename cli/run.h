#pragma once

namespace cli {

// The whole command line: parses the words, runs the command, reports. Returns the exit status:
// 0 done, 1 failed (one line on standard error), 2 usage error.
int run(int argc, char** argv);

} // namespace cli
