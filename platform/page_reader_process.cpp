#include "platform/page_reader_process.h"

#include "platform/page_reader_wire.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform::page_reader {

namespace {

using Clock = std::chrono::steady_clock;

// How a request to the child ended when it brought no answer.
enum class Overrun { time, memory, ended };

struct Unanswered {
    Overrun why;
};

std::runtime_error system_failure(const char* what) {
    return std::runtime_error(std::string("cannot start the page reader: ") + what + ": " +
                              std::strerror(errno));
}

// The page reader program, found from the folder of the running program.
std::string reader_program() {
    const auto running = std::filesystem::read_symlink("/proc/self/exe");
    return (running.parent_path() / GLORVANE_READER_FROM_PROGRAMS).lexically_normal().string();
}

// Starts the page reader program, connected through a socket on its standard input; returns its
// process id and the parent's end of the socket.
std::pair<pid_t, int> start_child(std::size_t memory) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw system_failure("socketpair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string program = reader_program();
    std::string budget = std::to_string(memory);
    char* arguments[] = {program.data(), budget.data(), nullptr};
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        errno = failed;
        throw system_failure("posix_spawn");
    }
    return {pid, ends[0]};
}

} // namespace

struct Document::Child {
    pid_t pid = 0;
    int socket = -1;
    Limits limits;
    int page_count = 0;
    std::string overrun; // set once a limit was overrun: every later request fails with it

    ~Child() { end(); }

    void end() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = 0;
        }
        if (socket >= 0) {
            close(socket);
            socket = -1;
        }
    }

    // Sends the request and waits for its answer within the time limit.
    wire::Reply ask(const wire::Request& request, const std::string& what) {
        if (!overrun.empty())
            throw std::runtime_error(overrun);
        try {
            const Clock::time_point deadline = Clock::now() + limits.time;
            send(wire::framed(wire::request_bytes(request)));
            char head[wire::frame_head];
            receive(head, sizeof head, deadline);
            QByteArray bytes(static_cast<qsizetype>(wire::frame_length(head)), '\0');
            receive(bytes.data(), static_cast<std::size_t>(bytes.size()), deadline);
            wire::Reply reply = wire::reply_from(bytes);
            if (reply.answer == wire::Answer::out_of_memory)
                throw Unanswered{Overrun::memory};
            if (reply.answer == wire::Answer::failed)
                throw std::runtime_error(reply.body.toStdString());
            return reply;
        } catch (const Unanswered& unanswered) {
            end();
            overrun = what + description(unanswered.why);
            throw std::runtime_error(overrun);
        }
    }

    static const char* description(Overrun why) {
        switch (why) {
        case Overrun::time:
            return " in time";
        case Overrun::memory:
            return " within the memory limit";
        case Overrun::ended:
            break;
        }
        return ": the page reader ended unexpectedly";
    }

    void send(const QByteArray& frame) const {
        const char* at = frame.constData();
        std::size_t left = static_cast<std::size_t>(frame.size());
        while (left > 0) {
            const ssize_t sent = ::send(socket, at, left, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                throw Unanswered{Overrun::ended};
            at += sent;
            left -= static_cast<std::size_t>(sent);
        }
    }

    void receive(char* into, std::size_t count, Clock::time_point deadline) const {
        while (count > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                throw Unanswered{Overrun::time};
            pollfd wait{socket, POLLIN, 0};
            const int ready = poll(&wait, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0)
                throw Unanswered{Overrun::time};
            const ssize_t got = read(socket, into, count);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                throw Unanswered{Overrun::ended};
            into += got;
            count -= static_cast<std::size_t>(got);
        }
    }
};

Document::Document(std::unique_ptr<Child> child) : child_(std::move(child)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::open(const QString& path, Limits limits) {
    auto child = std::make_unique<Child>();
    child->limits = limits;
    std::tie(child->pid, child->socket) = start_child(limits.memory);
    const wire::Reply reply =
        child->ask({wire::Ask::open, path, 0}, "the document could not be opened");
    child->page_count = wire::page_count_from(reply.body);
    return Document(std::move(child));
}

int Document::page_count() const {
    return child_->page_count;
}

page_content::Page Document::page(int index) const {
    if (index < 0 || index >= page_count())
        throw std::out_of_range("page index outside the document");
    const wire::Reply reply =
        child_->ask({wire::Ask::page, {}, index}, "the page could not be read");
    return wire::page_from(reply.body);
}

} // namespace platform::page_reader
