#include "reader/reader_system.h"

#include "platform/program_location.h"
#include "platform/system_failure.h"
#include "platform/windows_error.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

namespace reader::os {

namespace {

// The parent's pipe stands in for standard input.
HANDLE connection() {
    static const HANDLE pipe = GetStdHandle(STD_INPUT_HANDLE);
    return pipe;
}

} // namespace

// A job of its own holds the process to the memory it commits now plus `budget`; a commit past
// it fails, and with it the allocation (std::bad_alloc).
void limit_address_space(std::size_t budget) {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job == nullptr)
        return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limits.ProcessMemoryLimit = counters.PagefileUsage + budget;
    if (SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits))
        AssignProcessToJobObject(job, GetCurrentProcess());
    // The job stays open for the life of the process, which the system ends it with.
}

void* library_function(const char* library, const char* name) {
    // A program that links the library already (the tests) has it loaded; the reader loads it
    // from its own folder, where the libraries it needs lie too.
    HMODULE module = GetModuleHandleA(library);
    if (module == nullptr) {
        const auto path = platform::running_program().parent_path() / library;
        module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
    void* function =
        module != nullptr ? reinterpret_cast<void*>(GetProcAddress(module, name)) : nullptr;
    if (function != nullptr)
        return function;
    const DWORD error = GetLastError();
    throw platform::SystemFailure(platform::error_code_of(error),
                                  std::string("cannot load ") + library + ": " +
                                      platform::windows_message(error));
}

bool receive_from_parent(char* into, std::size_t count) {
    while (count > 0) {
        DWORD got = 0;
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(count, 1 << 20));
        if (ReadFile(connection(), into, piece, &got, nullptr) == 0 || got == 0)
            return false;
        into += got;
        count -= got;
    }
    return true;
}

void send_to_parent(const char* bytes, std::size_t count) {
    while (count > 0) {
        DWORD sent = 0;
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(count, 1 << 20));
        if (WriteFile(connection(), bytes, piece, &sent, nullptr) == 0 || sent == 0)
            std::_Exit(EXIT_FAILURE);
        bytes += sent;
        count -= sent;
    }
}

void take_memory(std::size_t bytes) {
    constexpr std::size_t chunk = 8u << 20;
    for (std::size_t taken = 0; taken < bytes; taken += chunk) {
        void* memory = VirtualAlloc(nullptr, chunk, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (memory == nullptr)
            throw std::bad_alloc();
        std::memset(memory, 1, chunk);
    }
}

void die() {
    TerminateProcess(GetCurrentProcess(), 9);
    std::_Exit(EXIT_FAILURE);
}

} // namespace reader::os
