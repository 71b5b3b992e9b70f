/*
 * Forks a child on a new pseudo-terminal, plays scripted answers to its prompts and collects what
 * it prints. The parent reads until the terminal closes or falls silent, types each answer when
 * its prompt turns up in the collected text, then closes its end and reaps the child. The exit
 * status is handed back only when the child ended by itself.
 */
#include "tests/cli/terminal_session.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace terminal {

namespace {

[[noreturn]] void exec_program(const QString& program, const QStringList& arguments) {
    std::vector<std::string> words{program.toStdString()};
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    std::vector<char*> argv;
    // Pointers are taken once the list is complete, as its growth could move the strings they
    // point into.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers inherited from the parent.
    _exit(127);
}

} // namespace

Session run(const QString& program, const QStringList& arguments,
            const std::vector<Answer>& answers) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child == 0)
        exec_program(program, arguments);
    Session session;
    if (child < 0)
        return session;
    std::size_t answered = 0;
    qsizetype searched_from = 0;
    bool killed = false;
    for (;;) {
        pollfd ready{.fd = terminal, .events = POLLIN, .revents = 0};
        // The minute starts anew with each output, so it limits silence and not the whole run.
        if (poll(&ready, 1, 60000) <= 0) {
            kill(child, SIGKILL);
            killed = true;
            break;
        }
        char buffer[4096];
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got <= 0)
            break; // EIO once the program and its terminal are gone
        session.shown.append(buffer, got);
        if (answered < answers.size()) {
            const qsizetype at = session.shown.indexOf(answers[answered].prompt, searched_from);
            if (at >= 0) {
                // Searching on behind a matched prompt keeps it from matching twice: "Password: "
                // found at 0 moves the next search to 10.
                searched_from = at + answers[answered].prompt.size();
                const QByteArray line = answers[answered].typed + "\n";
                if (write(terminal, line.constData(), line.size()) != line.size())
                    break;
                ++answered;
            }
        }
    }
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    if (!killed && WIFEXITED(status))
        session.status = WEXITSTATUS(status);
    return session;
}

} // namespace terminal
