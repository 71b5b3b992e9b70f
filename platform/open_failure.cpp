#include "platform/open_failure.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace platform {

std::string open_failure_text(OpenFailure failure, const QString& path) {
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    switch (failure) {
    case OpenFailure::needs_password:
        return "the document needs a password: " + shown;
    case OpenFailure::wrong_password:
        return "the password does not open the document: " + shown;
    case OpenFailure::damaged:
        break;
    }
    return "not a readable PDF (damaged or of another kind): " + shown;
}

std::string file_failure_text(int error_number, const QString& path) {
    return std::string(std::strerror(error_number)) + ": " +
           QDir::toNativeSeparators(path).toStdString();
}

void check_readable(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(file_failure_text(errno, path));
    char byte = 0;
    // Reading tells a folder, which opens like a file, from a file.
    const bool readable = ::read(fd, &byte, 1) >= 0;
    const int error_number = errno;
    ::close(fd);
    if (!readable)
        throw std::runtime_error(file_failure_text(error_number, path));
}

} // namespace platform
