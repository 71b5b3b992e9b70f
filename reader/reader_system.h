#pragma once

#include <cstddef>

// What the page reader program asks of the operating system: its limits, the libraries it loads
// late, and the stream to the program that started it (implemented in reader_system_linux.cpp and
// reader_system_windows.cpp).
namespace reader::os {

// Limits the address space to what is mapped now plus `budget` bytes: the limit leaves room for
// what the process already maps (its libraries, and under the address sanitizer its shadow
// memory). An allocation past it fails with std::bad_alloc.
void limit_address_space(std::size_t budget);

// The function `name` of the shared library `library`, loaded (and kept) from the program's
// folder unless the program has it already; throws std::system_error, in words, when either
// cannot be found.
void* library_function(const char* library, const char* name);

// Reads exactly `count` bytes from the parent; false when the parent closed the stream.
bool receive_from_parent(char* into, std::size_t count);
// Sends all of `bytes` to the parent; ends the process when the parent is gone.
void send_to_parent(const char* bytes, std::size_t count);

// For tests: takes `bytes` of fresh memory in chunks, each touched; throws std::bad_alloc at
// the limit.
void take_memory(std::size_t bytes);
// For tests: ends the process at once, as a crash would.
[[noreturn]] void die();

} // namespace reader::os
