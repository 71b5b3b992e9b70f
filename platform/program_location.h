#pragma once

#include <filesystem>

// Where the running program lies, to find the programs installed beside it (implemented in
// program_location_linux.cpp).
namespace platform {

// The running program's file, links resolved.
std::filesystem::path running_program();

} // namespace platform
