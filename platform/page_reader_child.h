#pragma once

// The table finder reads page content in a child process, so that a page on which the PDF
// library runs away (without end, or without bound on memory) can be ended from outside. The
// child is the running program started again with this first argument.
namespace platform::page_reader {

inline constexpr const char* child_argument = "--glorvane-page-reader";

// Every main() calls this first: when the program was started as the page reader it serves
// its parent until the parent closes the connection, and the process exits; otherwise it
// returns at once.
void serve_if_asked(int argc, char** argv);

} // namespace platform::page_reader
