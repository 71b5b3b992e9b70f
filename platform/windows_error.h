#pragma once

#include <string>
#include <system_error>

// Windows error codes as the rest of the program knows them (implemented in
// windows_error_windows.cpp).
namespace platform {

// The C library's error for the common codes (a missing file is ENOENT, a full disk ENOSPC), so
// messages read as they do on Linux ("No such file or directory"); the system's own otherwise.
std::error_code error_code_of(unsigned long error);

// The sentence for `error`, without a closing full stop, in UTF-8.
std::string windows_message(unsigned long error);

} // namespace platform
