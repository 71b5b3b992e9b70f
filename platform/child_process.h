#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A helper program run as a child process that talks with this one over a two-way stream on its
// standard input, and is ended from here when it overruns (the system's calls in
// child_process_linux.cpp and child_process_windows.cpp).
namespace platform {

class ChildProcess {
  public:
    // Starts `program` with `arguments` and this program's environment, to which `defaults`
    // ("NAME=value") are added where the environment does not set NAME. The child starts with
    // no signal blocked and SIGPIPE at its default. Throws std::system_error naming the call
    // that failed.
    static ChildProcess start(const std::string& program, const std::vector<std::string>& arguments,
                              const std::vector<std::string>& defaults);
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Ends the child if it still runs.
    ~ChildProcess();

    // Sends all of `bytes`; false when the child no longer takes them.
    bool send(const char* bytes, std::size_t count) const;

    enum class Wait { readable, timed_out };
    // Waits at most `longest` for something to read (or for the child's end).
    Wait wait_readable(std::chrono::milliseconds longest) const;
    // Reads what is there, at most `count` bytes; 0 when the child ended or the stream failed.
    std::size_t receive_some(char* into, std::size_t count) const;

    // Kills the child, waits for its end and closes the stream; later calls do nothing.
    void end();

  private:
    ChildProcess(std::intptr_t process, std::intptr_t stream)
        : process_(process), stream_(stream) {}
    // As the system names them: a process id and a descriptor, or two handles.
    std::intptr_t process_ = 0;
    std::intptr_t stream_ = -1;
};

} // namespace platform
