#include "reader/reader_system.h"

#include "platform/program_location.h"
#include "platform/system_failure.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace reader::os {

namespace {

constexpr int connection = 0; // the parent's socket stands in for standard input

} // namespace

void limit_address_space(std::size_t budget) {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + budget;
    const rlimit both{limit, limit};
    setrlimit(RLIMIT_AS, &both);
}

void* library_function(const char* library, const char* name) {
    // A program that links the library already (the tests) has it loaded; the reader loads it
    // from its own folder. (No run path: under the address sanitizer dlopen would not see it.)
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    const auto path = platform::running_program().parent_path() / library;
    if (handle == nullptr)
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* function = handle != nullptr ? dlsym(handle, name) : nullptr;
    if (function != nullptr)
        return function;
    // The loader says why only in words; the code tells a missing library from a broken one.
    const auto code =
        std::make_error_code(std::filesystem::exists(path) ? std::errc::executable_format_error
                                                           : std::errc::no_such_file_or_directory);
    throw platform::SystemFailure(code, std::string("cannot load ") + library + ": " + dlerror());
}

bool receive_from_parent(char* into, std::size_t count) {
    while (count > 0) {
        const ssize_t got = read(connection, into, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

void send_to_parent(const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t sent = ::send(connection, bytes, count, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            std::_Exit(EXIT_FAILURE);
        bytes += sent;
        count -= static_cast<std::size_t>(sent);
    }
}

void take_memory(std::size_t bytes) {
    constexpr std::size_t chunk = 8u << 20;
    for (std::size_t taken = 0; taken < bytes; taken += chunk) {
        if (mmap(nullptr, chunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                 -1, 0) == MAP_FAILED)
            throw std::bad_alloc();
    }
}

void die() {
    raise(SIGKILL);
    std::_Exit(EXIT_FAILURE);
}

} // namespace reader::os
