/*
 * Runs the child through CreateProcessW and talks with it over a named pipe, whose client end the
 * child inherits as standard input. start() quotes the command line, builds the environment block
 * and the pipe, creates the process suspended, assigns it to a job shared by the children, and
 * then lets it run. The object keeps the process handle and this side's pipe handle. Reading and
 * writing block, so wait_readable() polls the pipe first, and end() terminates the process before
 * closing both handles.
 */
#include "platform/child_process.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <system_error>
#include <windows.h>

namespace platform {

namespace {

// Reads the thread's last error, so it must be called before another system call can overwrite it.
[[noreturn]] void fail(const char* call) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
}

HANDLE handle_of(std::intptr_t value) {
    return reinterpret_cast<HANDLE>(value);
}

std::intptr_t value_of(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

// Program and arguments arrive in UTF-8.
std::wstring wide(const std::string& text) {
    return QString::fromStdString(text).toStdWString();
}

// One word of a command line, quoted so that the child's C runtime reads it back unchanged.
std::wstring quoted(const std::wstring& word) {
    // An empty word needs its quotes, or it would vanish from the command line. Backslashes alone
    // need none, as they are special only before a quote.
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return word;
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and one more escapes the quote: two of them
        // become 2 * 2 + 1 = 5. Before another character they stay as they were.
        result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        result.push_back(c);
    }
    result.append(backslashes * 2, L'\\');
    result.push_back(L'"');
    return result;
}

// This program's environment with `defaults` added where it does not set their names (which
// Windows compares without case), as the block CreateProcessW takes.
std::wstring child_environment(const std::vector<std::string>& defaults) {
    std::vector<std::wstring> entries;
    wchar_t* block = GetEnvironmentStringsW();
    // The block is a row of null-terminated strings closed by an empty one; the + 1 steps over
    // each terminator.
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1)
        entries.emplace_back(entry);
    FreeEnvironmentStringsW(block);
    for (const auto& entry : defaults) {
        // The '=' stays in the name, so a default "TEMP=x" is dropped where "Temp=..." is set, but
        // not for "TEMPLATE=...".
        const QString name = QString::fromStdString(entry.substr(0, entry.find('=') + 1));
        const bool set = std::any_of(entries.begin(), entries.end(), [&](const std::wstring& had) {
            return QString::fromStdWString(had).startsWith(name, Qt::CaseInsensitive);
        });
        if (!set)
            entries.push_back(wide(entry));
    }
    std::wstring result;
    for (const auto& entry : entries)
        result.append(entry).push_back(L'\0');
    // The extra null is the empty string that ends the block.
    result.push_back(L'\0');
    return result;
}

// Every child joins this job, which ends them when this process ends, however it ends. Never
// closed: the system closes it with the process.
HANDLE children_job() {
    // Made on the first call, once even when several threads start children together. If making it
    // throws, the next call tries again.
    static const HANDLE job = [] {
        const HANDLE created = CreateJobObjectW(nullptr, nullptr);
        if (created == nullptr)
            fail("CreateJobObject");
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        // The system kills the job's processes when the last handle to the job closes. This handle
        // is not inheritable, so a child cannot keep the job open.
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        return created;
    }();
    return job;
}

// A two-way pipe: this end, and the other end the child inherits as its standard input.
std::pair<HANDLE, HANDLE> two_way_pipe() {
    // The process id separates running programs and the counter separates pipes within one; it is
    // atomic so that parallel starts get different names.
    static std::atomic_int counter = 0;
    const std::wstring name = L"\\\\.\\pipe\\glorvane-" + std::to_wstring(GetCurrentProcessId()) +
                              L"-" + std::to_wstring(counter++);
    // With FILE_FLAG_FIRST_PIPE_INSTANCE the call fails if the name already exists, instead of
    // joining a pipe made by another process.
    const HANDLE ours = CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 1 << 16,
        1 << 16, 0, nullptr);
    if (ours == INVALID_HANDLE_VALUE)
        fail("CreateNamedPipe");
    // TRUE makes the child's end inheritable; `ours` is created without this, so it stays in this
    // process.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE theirs = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, &inherited,
                                      OPEN_EXISTING, 0, nullptr);
    if (theirs == INVALID_HANDLE_VALUE) {
        // CloseHandle may change the last error, so it is kept and put back for fail().
        const DWORD error = GetLastError();
        CloseHandle(ours);
        SetLastError(error);
        fail("CreateFile");
    }
    return {ours, theirs};
}

// An inheritable copy of this process's standard handle `which`, or nothing.
HANDLE inheritable_copy(DWORD which) {
    // A program without a console may have no standard handles; the null returned then is dropped
    // from the list in create_suspended().
    const HANDLE standard = GetStdHandle(which);
    HANDLE copy = nullptr;
    if (standard == nullptr || standard == INVALID_HANDLE_VALUE ||
        DuplicateHandle(GetCurrentProcess(), standard, GetCurrentProcess(), &copy, 0, TRUE,
                        DUPLICATE_SAME_ACCESS) == 0)
        return nullptr;
    return copy;
}

// Starts the command suspended, inheriting only `handles` (its standard input, output and
// error).
PROCESS_INFORMATION create_suspended(std::wstring& command, std::wstring& environment,
                                     std::vector<HANDLE>& handles) {
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = handles[0];
    startup.StartupInfo.hStdOutput = handles[1];
    startup.StartupInfo.hStdError = handles[2];
    // The inheritance list may not hold null handles. They are removed only now because the
    // assignments above rely on the fixed positions 0, 1 and 2.
    handles.erase(std::remove(handles.begin(), handles.end(), nullptr), handles.end());
    SIZE_T size = 0;
    // This first call is meant to fail: it only reports the size the list needs.
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> attributes(size);
    startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
    // Without the list, the child would inherit each inheritable handle of this process, including
    // pipe ends of children being started by other threads. The list refers to the memory of
    // `handles`, which must stay unchanged until the process is created.
    if (InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size) == 0 ||
        UpdateProcThreadAttribute(startup.lpAttributeList, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                  handles.data(), handles.size() * sizeof(HANDLE), nullptr,
                                  nullptr) == 0)
        fail("UpdateProcThreadAttribute");
    PROCESS_INFORMATION process{};
    const BOOL created =
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                       CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT |
                           EXTENDED_STARTUPINFO_PRESENT | CREATE_NO_WINDOW,
                       environment.data(), nullptr, &startup.StartupInfo, &process);
    const DWORD error = GetLastError();
    DeleteProcThreadAttributeList(startup.lpAttributeList);
    if (created == 0) {
        SetLastError(error);
        fail("CreateProcess");
    }
    return process;
}

} // namespace

ChildProcess ChildProcess::start(const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& defaults) {
    std::wstring command = quoted(wide(program));
    for (const auto& argument : arguments)
        command += L" " + quoted(wide(argument));
    std::wstring environment = child_environment(defaults);
    // Fetched before the pipe exists, so a failure here leaves no handles to close.
    const HANDLE job = children_job();
    const auto [ours, theirs] = two_way_pipe();
    std::vector<HANDLE> handles{theirs, inheritable_copy(STD_OUTPUT_HANDLE),
                                inheritable_copy(STD_ERROR_HANDLE)};
    // Taken before create_suspended() edits `handles`; the entries for output and error may be
    // null.
    const std::vector<HANDLE> to_close = handles;
    PROCESS_INFORMATION process{};
    try {
        process = create_suspended(command, environment, handles);
    } catch (...) {
        for (const HANDLE handle : to_close)
            if (handle != nullptr)
                CloseHandle(handle);
        CloseHandle(ours);
        throw;
    }
    // The child has its own copies by now. If `theirs` stayed open here, the pipe would not break
    // when the child ends.
    for (const HANDLE handle : to_close)
        if (handle != nullptr)
            CloseHandle(handle);
    // Still suspended, the child is assigned to the job before it runs any code or starts
    // processes of its own.
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    return ChildProcess(value_of(process.hProcess), value_of(ours));
}

void ChildProcess::end() {
    if (process_ != 0) {
        TerminateProcess(handle_of(process_), 1);
        // TerminateProcess only starts the ending, so the wait is what makes the child gone when
        // end() returns.
        WaitForSingleObject(handle_of(process_), INFINITE);
        CloseHandle(handle_of(process_));
        process_ = 0;
    }
    if (stream_ != -1) {
        CloseHandle(handle_of(stream_));
        stream_ = -1;
    }
}

bool ChildProcess::send(const char* bytes, std::size_t count) const {
    while (count > 0) {
        DWORD sent = 0;
        // WriteFile counts in a DWORD, so large input goes in pieces of at most 1 MiB: 2.5 MiB
        // takes at least three writes.
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(count, 1 << 20));
        if (WriteFile(handle_of(stream_), bytes, piece, &sent, nullptr) == 0 || sent == 0)
            return false;
        bytes += sent;
        count -= sent;
    }
    return true;
}

// A pipe handle has no wait for "readable": it is looked at every few milliseconds.
ChildProcess::Wait ChildProcess::wait_readable(std::chrono::milliseconds longest) const {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    for (;;) {
        DWORD available = 0;
        // A failed look, as on a broken pipe, counts as readable: receive_some() then returns 0
        // and the caller learns of the end.
        if (PeekNamedPipe(handle_of(stream_), nullptr, 0, nullptr, &available, nullptr) == 0 ||
            available > 0)
            return Wait::readable;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Wait::timed_out;
        // With 12 ms left the waits are about 5, 5 and 2 ms, so the deadline is not overrun by a
        // whole slice.
        const auto slice = static_cast<DWORD>(std::min<long long>(left.count(), 5));
        // The child's end closes with it, and the next look sees the pipe broken.
        WaitForSingleObject(handle_of(process_), slice);
    }
}

// Blocks while the pipe is empty and the child holds its end, so wait_readable() should come
// first.
std::size_t ChildProcess::receive_some(char* into, std::size_t count) const {
    DWORD got = 0;
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(count, 1 << 20));
    if (ReadFile(handle_of(stream_), into, piece, &got, nullptr) == 0)
        return 0;
    return got;
}

} // namespace platform
