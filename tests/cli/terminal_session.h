#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

// The command-line program run with a terminal as its standard input, output and error.
namespace terminal {

// A line typed once `prompt` has appeared on the terminal.
struct Answer {
    QByteArray prompt;
    QByteArray typed;
};

struct Session {
    int status = -1;
    QByteArray shown; // everything the terminal received, both streams together
};

// Runs `program` at an 80-column terminal, typing each answer after its prompt. A program that
// waits for a prompt that never comes is killed after a minute and ends with status -1.
Session run(const QString& program, const QStringList& arguments,
            const std::vector<Answer>& answers = {});

} // namespace terminal
