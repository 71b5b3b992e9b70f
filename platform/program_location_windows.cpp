/*
 * Asks Windows for the program's file name, growing the buffer until it fits.
 */
#include "platform/program_location.h"

#include <string>
#include <windows.h>

namespace platform {

std::filesystem::path running_program() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        // A cut name returns the full buffer size, so only a smaller length is whole: 259
        // characters fit in 260, 260 need the next size, 520.
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name);
        }
        name.resize(name.size() * 2);
    }
}

} // namespace platform
