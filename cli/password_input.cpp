/*
 * Reads a password as the first line of a file or of an open descriptor, and hides the typing when
 * the descriptor is a terminal. read_password picks the source; both ways end in first_line, which
 * limits the length, removes the line end and decodes UTF-8. Failures are thrown with the source's
 * name and the system's reason, without any of the text read.
 */
#include "cli/password_input.h"

#include "platform/terminal.h"

#include <QFile>
#include <iostream>
#include <stdexcept>

namespace cli {

namespace {

// While alive, what is typed at the terminal on `descriptor` is not shown, after `prompt`.
class HiddenTyping {
  public:
    // The prompt appears only once hiding has taken effect, so a pipe or a file on the descriptor
    // gets no prompt.
    HiddenTyping(int descriptor, const char* prompt) : hidden_(descriptor) {
        if (hidden_.hidden())
            std::cerr << prompt << std::flush;
    }
    // The Enter key is not echoed either, so the line is ended here; otherwise the next message
    // would follow the prompt on the same line.
    ~HiddenTyping() {
        if (hidden_.hidden())
            std::cerr << std::endl;
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

  private:
    platform::terminal::HiddenTyping hidden_;
};

// Protection counts a password's first 127 bytes; reading stops well past them, so an endless
// line (a device, a huge file) is never loaded.
constexpr qint64 longest_line_read = 4096;

QString first_line(QFile& input, const std::string& name) {
    // A longer line comes back cut at the limit, without a line end.
    QByteArray line = input.readLine(longest_line_read);
    // An empty result can mean end of input as well as failure; only error() tells them apart.
    // Empty input gives an empty password.
    if (input.error() != QFileDevice::NoError)
        throw std::runtime_error("Cannot read the password from " + name + ": " +
                                 input.errorString().toStdString());
    if (line.endsWith('\n'))
        line.chop(1);
    // Checked after the '\n' is gone, so "secret\r\n" becomes "secret". Spaces are kept.
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QString read_from_descriptor(int descriptor, const char* prompt) {
    const std::string name = descriptor == 0 ? std::string("standard input")
                                             : "file descriptor " + std::to_string(descriptor);
    if (const auto failure = platform::terminal::descriptor_failure(descriptor))
        throw std::runtime_error("Cannot read the password from " + name + ": " +
                                 failure.message());
    QFile input;
    // DontCloseHandle leaves the descriptor open when this QFile is destroyed, so the same
    // terminal can be read again for the confirmation.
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

// A file name wins over the descriptor, and the prompt is not used then.
QString read_password(const PasswordSource& source, const char* prompt) {
    return source.file.empty() ? read_from_descriptor(source.descriptor, prompt)
                               : read_from_file(source.file);
}

bool typed_at_terminal(const PasswordSource& source) {
    return source.file.empty() && platform::terminal::is_terminal(source.descriptor);
}

} // namespace cli
