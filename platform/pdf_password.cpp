/*
 * Cuts a password by bytes; one of 127 bytes or fewer comes back whole.
 */
#include "platform/pdf_password.h"

#include <algorithm>

namespace platform::pdf {

std::string protection_password(std::string_view password) {
    return std::string(password.substr(0, std::min(password.size(), password_byte_limit)));
}

} // namespace platform::pdf
