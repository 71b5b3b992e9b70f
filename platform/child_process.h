#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// A helper program run as a child process that talks with this one over a two-way stream on its
// standard input, and is ended from here when it overruns (implemented in
// child_process_posix.cpp).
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
    ChildProcess(int process, int stream) : process_(process), stream_(stream) {}
    int process_ = 0;
    int stream_ = -1;
};

} // namespace platform
