#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::pdf {

// AES-256 protection counts the first 127 bytes of a password's UTF-8 and no more: readers cut a
// longer password there before they check it, so the file is locked with those bytes too.
// Hashing the whole of a long password would also take hours (its rounds repeat it 64 times).
inline constexpr std::size_t password_byte_limit = 127;

// The part of `password` (UTF-8) that protects and opens a file. Cut at a byte, not a character,
// as readers cut it, so the whole typed password opens the file in any of them.
std::string protection_password(std::string_view password);

} // namespace platform::pdf
