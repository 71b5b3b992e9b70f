#pragma once

#include <memory>
#include <optional>
#include <system_error>

// What the command line asks of the terminal and of the file descriptors it was given
// (implemented in terminal_posix.cpp and terminal_windows.cpp).
namespace platform::terminal {

constexpr int standard_error = 2;

bool is_terminal(int descriptor);

// The width of the terminal on `descriptor` in characters, when it says.
std::optional<int> columns(int descriptor);

// Why `descriptor` is not an open file descriptor; no error when it is one.
std::error_code descriptor_failure(int descriptor);

// While alive, what is typed at the terminal on `descriptor` is not shown; nothing changes
// when `descriptor` is no terminal.
class HiddenTyping {
  public:
    explicit HiddenTyping(int descriptor);
    ~HiddenTyping();
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

    // Typing is hidden now.
    bool hidden() const { return hidden_; }

  private:
    struct Saved;
    int descriptor_;
    std::unique_ptr<Saved> saved_;
    bool hidden_ = false;
};

} // namespace platform::terminal
