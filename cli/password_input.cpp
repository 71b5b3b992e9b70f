#include "cli/password_input.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace cli {

namespace {

// While alive, what is typed at the terminal on `descriptor` is not shown.
class HiddenTyping {
  public:
    HiddenTyping(int descriptor, const char* prompt) : descriptor_(descriptor) {
        if (!isatty(descriptor_) || tcgetattr(descriptor_, &saved_) != 0)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        hidden_ = tcsetattr(descriptor_, TCSAFLUSH, &quiet) == 0;
        if (hidden_)
            std::cerr << prompt << std::flush;
    }
    ~HiddenTyping() {
        if (!hidden_)
            return;
        tcsetattr(descriptor_, TCSAFLUSH, &saved_);
        std::cerr << std::endl;
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

  private:
    int descriptor_;
    termios saved_{};
    bool hidden_ = false;
};

// Protection counts a password's first 127 bytes; reading stops well past them, so an endless
// line (a device, a huge file) is never loaded.
constexpr qint64 longest_line_read = 4096;

QString first_line(QFile& input, const std::string& name) {
    QByteArray line = input.readLine(longest_line_read);
    if (input.error() != QFileDevice::NoError)
        throw std::runtime_error("Cannot read the password from " + name + ": " +
                                 input.errorString().toStdString());
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QString read_from_descriptor(int descriptor, const char* prompt) {
    const std::string name = descriptor == 0 ? std::string("standard input")
                                             : "file descriptor " + std::to_string(descriptor);
    if (fcntl(descriptor, F_GETFD) == -1)
        throw std::runtime_error("Cannot read the password from " + name + ": " +
                                 std::strerror(errno));
    QFile input;
    if (!input.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw std::runtime_error("Cannot read the password from " + name + ": " +
                                 input.errorString().toStdString());
    const HiddenTyping hidden(descriptor, prompt);
    return first_line(input, name);
}

QString read_from_file(const std::string& path) {
    QFile input(QString::fromLocal8Bit(path));
    const std::string name = "the file " + path;
    if (!input.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the password from " + name + ": " +
                                 input.errorString().toStdString());
    return first_line(input, name);
}

} // namespace

QString read_password(const PasswordSource& source, const char* prompt) {
    return source.file.empty() ? read_from_descriptor(source.descriptor, prompt)
                               : read_from_file(source.file);
}

bool typed_at_terminal(const PasswordSource& source) {
    return source.file.empty() && isatty(source.descriptor);
}

} // namespace cli
