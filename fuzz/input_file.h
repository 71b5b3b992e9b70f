#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Writes the fuzzer's input to `name` in a folder of this process's own (in memory where the
// system has /dev/shm) and returns its path: the code under test reads files by path.
QString input_file(const char* name, const std::uint8_t* data, std::size_t size);

// A path in the same folder for an output.
QString folder_path(const char* name);

} // namespace fuzz
