#pragma once

#include <QString>
#include <string>
#include <system_error>

// One wording for a PDF that cannot be opened, whichever reader found out.
namespace platform {

enum class OpenFailure {
    needs_password, // a user password is needed to read it
    wrong_password, // the password given does not open it
    damaged,        // not a PDF the reader can make sense of
};

// "the document needs a password: PATH", "not a readable PDF (damaged or of another kind):
// PATH", ...
std::string open_failure_text(OpenFailure failure, const QString& path);

// The system's own sentence for a file it cannot read: "No such file or directory: PATH".
std::string file_failure_text(const std::error_code& error, const QString& path);

// Throws std::runtime_error with file_failure_text when the file at `path` cannot be read.
void check_readable(const QString& path);

} // namespace platform
