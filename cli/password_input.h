#pragma once

#include <QString>
#include <string>

namespace cli {

// Where the password comes from: an open file descriptor (standard input unless
// --password-fd names another) or a file (--password-file). Never a command-line argument.
struct PasswordSource {
    int descriptor = 0;
    std::string file; // when not empty, read instead of the descriptor
};

// The source's first line without its line end, as typed (no trimming), read no further than its
// first 4096 bytes (only the first 127 protect a file). Typing at a terminal is not echoed and
// follows `prompt`. Throws std::runtime_error naming the source when it cannot be read; the
// password itself never appears in a message.
QString read_password(const PasswordSource& source, const char* prompt = "Password: ");

// Whether the password is typed by a person, who may mistype it unseen.
bool typed_at_terminal(const PasswordSource& source);

} // namespace cli
