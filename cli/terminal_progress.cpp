#include "cli/terminal_progress.h"

#include "platform/terminal.h"

#include <QStringList>
#include <iostream>

namespace cli {

namespace {

const char* const clear_line = "\r\033[K";

int terminal_columns() {
    return platform::terminal::columns(platform::terminal::standard_error).value_or(80);
}

// One line narrower than the terminal: a line that wraps cannot be rewritten by a carriage
// return, and each report would leave a line behind. Nested steps are joined by " - ".
std::string progress_line(const QString& text, qint64 done, qint64 total) {
    QString line = text.split('\n', Qt::SkipEmptyParts).join(" - ");
    if (total > 0)
        line += " (" + QString::number(done * 100 / total) + " %)";
    const int room = terminal_columns() - 1;
    if (line.size() > room)
        line = "..." + line.right(std::max(room - 3, 0));
    return line.toStdString();
}

} // namespace

TerminalProgress::TerminalProgress() {
    if (!platform::terminal::is_terminal(platform::terminal::standard_error))
        return;
    progress_ = platform::Progress(
        [this](const QString& text, qint64 done, qint64 total) {
            std::cerr << clear_line;
            shown_ = !text.isEmpty();
            if (shown_)
                std::cerr << progress_line(text, done, total);
            std::cerr << std::flush;
        },
        nullptr);
}

TerminalProgress::~TerminalProgress() {
    if (shown_)
        std::cerr << clear_line << std::flush;
}

} // namespace cli
