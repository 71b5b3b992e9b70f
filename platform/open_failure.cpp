/*
 * Words the failures to open or read a file, showing paths with the system's own separators, and
 * probes whether a file can be read.
 */
#include "platform/open_failure.h"

#include "platform/readable_file.h"

#include <QDir>
#include <stdexcept>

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
    // Reached by `damaged`, and by a value outside the enum, so there is a text for either.
    return "not a readable PDF (damaged or of another kind): " + shown;
}

std::string file_failure_text(const std::error_code& error, const QString& path) {
    return error.message() + ": " + QDir::toNativeSeparators(path).toStdString();
}

// Only a std::system_error is reworded; other exceptions pass through unchanged, and the number of
// bytes read is not looked at.
void check_readable(const QString& path) {
    try {
        // Reading tells a file that opens but cannot be read from one that can.
        char byte = 0;
        ReadableFile::open(path).read_some_at(0, &byte, 1);
    } catch (const std::system_error& error) {
        throw std::runtime_error(file_failure_text(error.code(), path));
    }
}

} // namespace platform
