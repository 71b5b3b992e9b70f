/*
 * Maps each C descriptor to its Windows handle and asks the console about it; for files and pipes
 * the console calls fail, which reads as no terminal, no width and no hiding.
 */
#include "platform/terminal.h"

#include <cerrno>
#include <io.h>
#include <windows.h>

namespace platform::terminal {

namespace {

HANDLE handle_of(int descriptor) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

} // namespace

bool is_terminal(int descriptor) {
    DWORD mode = 0;
    return GetConsoleMode(handle_of(descriptor), &mode) != 0;
}

std::optional<int> columns(int descriptor) {
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    if (GetConsoleScreenBufferInfo(handle_of(descriptor), &screen) == 0)
        return std::nullopt;
    // Both edges lie inside the window, hence the 1: Left 0 and Right 79 make 80 columns.
    const int width = screen.srWindow.Right - screen.srWindow.Left + 1;
    return width > 0 ? std::optional<int>(width) : std::nullopt;
}

std::error_code descriptor_failure(int descriptor) {
    if (handle_of(descriptor) == INVALID_HANDLE_VALUE)
        return {EBADF, std::generic_category()};
    return {};
}

struct HiddenTyping::Saved {
    DWORD mode = 0;
};

HiddenTyping::HiddenTyping(int descriptor)
    : descriptor_(descriptor), saved_(std::make_unique<Saved>()) {
    const HANDLE console = handle_of(descriptor_);
    if (GetConsoleMode(console, &saved_->mode) == 0)
        return;
    // Only the echo bit is cleared. When this fails hidden_ stays false, and the destructor leaves
    // the mode alone.
    hidden_ = SetConsoleMode(console, saved_->mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
}

HiddenTyping::~HiddenTyping() {
    if (hidden_)
        SetConsoleMode(handle_of(descriptor_), saved_->mode);
}

} // namespace platform::terminal
