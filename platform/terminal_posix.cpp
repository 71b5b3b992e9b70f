/*
 * Answers whether a descriptor is open, is a terminal and how wide that terminal is, and keeps
 * echo switched off for the lifetime of a HiddenTyping.
 */
#include "platform/terminal.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform::terminal {

bool is_terminal(int descriptor) {
    return ::isatty(descriptor) == 1;
}

std::optional<int> columns(int descriptor) {
    winsize size{};
    if (::ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return std::nullopt;
}

std::error_code descriptor_failure(int descriptor) {
    if (::fcntl(descriptor, F_GETFD) == -1)
        return {errno, std::generic_category()};
    return {};
}

struct HiddenTyping::Saved {
    termios settings{};
};

HiddenTyping::HiddenTyping(int descriptor)
    : descriptor_(descriptor), saved_(std::make_unique<Saved>()) {
    if (!is_terminal(descriptor_) || ::tcgetattr(descriptor_, &saved_->settings) != 0)
        return;
    termios quiet = saved_->settings;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // TCSAFLUSH also drops input typed but not yet read. Only a successful change sets hidden_, so
    // the destructor restores settings only where echo was really switched off.
    hidden_ = ::tcsetattr(descriptor_, TCSAFLUSH, &quiet) == 0;
}

HiddenTyping::~HiddenTyping() {
    if (hidden_)
        ::tcsetattr(descriptor_, TCSAFLUSH, &saved_->settings);
}

} // namespace platform::terminal
