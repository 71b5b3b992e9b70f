/*
 * Runs the child through posix_spawn and talks with it over a connected pair of Unix sockets, one
 * end of which becomes the child's standard input. start() builds the pair, the signal settings,
 * the words and the environment, then keeps the process id and this side's socket in the object.
 * send(), wait_readable() and receive_some() use the socket alone, so they learn of the child's
 * end through the stream. end() uses both values and resets them, which makes a second call
 * harmless.
 */
#include "platform/child_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// Takes the error number as an argument because posix_spawn returns its error, while socketpair
// leaves it in errno.
[[noreturn]] void fail(int error_number, const char* call) {
    throw std::system_error(error_number, std::generic_category(), call);
}

// This program's environment with `defaults` added where it does not set their names.
std::vector<std::string> child_environment(const std::vector<std::string>& defaults) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    for (const auto& entry : defaults) {
        // The '=' stays in the name: for "LANG=C" the prefix is "LANG=", which an existing
        // "LANGUAGE=de" does not match.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        const bool set = std::any_of(environment.begin(), environment.end(),
                                     [&](const std::string& had) { return had.starts_with(name); });
        if (!set)
            environment.push_back(entry);
    }
    return environment;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// closing null ends the list, as argv and envp require.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess ChildProcess::start(const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& defaults) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        fail(errno, "socketpair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both sockets close on exec, but the copy made here on descriptor 0 does not carry that flag,
    // so it is the one the child keeps.
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    // A signal mask and ignored signals survive exec, so both are set explicitly; the flags below
    // make these settings count.
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults_of_signals;
    sigemptyset(&defaults_of_signals);
    sigaddset(&defaults_of_signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults_of_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = child_environment(defaults);
    auto word_pointers = pointers_to(words);
    auto environment_pointers = pointers_to(environment);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes,
                                   word_pointers.data(), environment_pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // While this copy stayed open, the stream would not report its end after the child is gone.
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        fail(failed, "posix_spawn");
    }
    return ChildProcess(pid, ends[0]);
}

void ChildProcess::end() {
    // Process id 0 must not reach kill(), which would then signal this program's whole process
    // group.
    if (process_ > 0) {
        kill(static_cast<pid_t>(process_), SIGKILL);
        // Until it is waited for, the ended child stays a zombie and its id cannot pass to another
        // process.
        waitpid(static_cast<pid_t>(process_), nullptr, 0);
        process_ = 0;
    }
    if (stream_ >= 0) {
        close(static_cast<int>(stream_));
        stream_ = -1;
    }
}

bool ChildProcess::send(const char* bytes, std::size_t count) const {
    while (count > 0) {
        // With MSG_NOSIGNAL a child that is gone gives an error here instead of a SIGPIPE that
        // could end this program. Fewer bytes than asked may be taken, hence the loop.
        const ssize_t sent = ::send(static_cast<int>(stream_), bytes, count, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        count -= static_cast<std::size_t>(sent);
    }
    return true;
}

ChildProcess::Wait ChildProcess::wait_readable(std::chrono::milliseconds longest) const {
    pollfd wait{static_cast<int>(stream_), POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(longest.count()));
    // An interrupted wait also counts as timed_out, possibly before `longest` has passed. A
    // hang-up or error counts as readable, and receive_some() then returns 0.
    if (ready == 0 || (ready < 0 && errno == EINTR))
        return Wait::timed_out;
    return Wait::readable;
}

std::size_t ChildProcess::receive_some(char* into, std::size_t count) const {
    for (;;) {
        const ssize_t got = read(static_cast<int>(stream_), into, count);
        if (got < 0 && errno == EINTR)
            continue;
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }
}

} // namespace platform
