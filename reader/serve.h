#pragma once

#include <cstddef>

// The page reader program: the table finder reads page content through it, in a process of its
// own, so that a page on which the PDF library runs away (without end, or without bound on
// memory) can be ended from outside.
namespace reader {

// Answers the parent's requests on standard input (a socket) until the parent closes it, with
// the address space limited to what is mapped now plus `budget` bytes. Returns the
// program's exit status.
int serve(std::size_t budget);

} // namespace reader
