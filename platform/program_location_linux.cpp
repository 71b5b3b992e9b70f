/*
 * Reads the kernel's link to the running file; failure throws std::filesystem::filesystem_error.
 */
#include "platform/program_location.h"

namespace platform {

std::filesystem::path running_program() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

} // namespace platform
