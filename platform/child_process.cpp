#include "platform/child_process.h"

// What is the same on every system; the system's calls are in the _linux and _windows files.
namespace platform {

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : process_(other.process_), stream_(other.stream_) {
    other.process_ = 0;
    other.stream_ = -1;
}

ChildProcess::~ChildProcess() {
    end();
}

} // namespace platform
