#include "cli/terminal_progress.h"

#include <iostream>
#include <unistd.h>

namespace cli {

namespace {

const char* const clear_line = "\r\033[K";

} // namespace

TerminalProgress::TerminalProgress() {
    if (!isatty(STDERR_FILENO))
        return;
    progress_ = platform::Progress(
        [this](const QString& text, qint64 done, qint64 total) {
            std::cerr << clear_line << text.toStdString();
            if (total > 0)
                std::cerr << " (" << done * 100 / total << " %)";
            std::cerr << std::flush;
            shown_ = true;
        },
        nullptr);
}

TerminalProgress::~TerminalProgress() {
    if (shown_)
        std::cerr << clear_line << std::flush;
}

} // namespace cli
