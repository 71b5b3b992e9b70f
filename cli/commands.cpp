#include "cli/command.h"

#include <iostream>
#include <stdexcept>
#include <utility>

namespace cli {

std::vector<Command> all_commands() {
    std::vector<Command> commands;
    for (auto&& group : {protect_commands(), pages_commands(), watermark_commands(),
                         split_commands(), tables_commands()})
        commands.insert(commands.end(), group.begin(), group.end());
    return commands;
}

QString text_argument(const std::string& argument) {
    return QString::fromLocal8Bit(argument);
}

app::JobOutcome finish(app::JobOutcome first, const platform::Progress& progress,
                       const std::string& silent_stop) {
    const app::JobOutcome outcome = app::run_rest(std::move(first), progress);
    progress.report({}, 0, 0); // ends the progress line before any data
    // A failed command prints nothing on standard output, so no script reads half an answer.
    if (outcome.completed) {
        for (const QString& line : outcome.output_lines())
            std::cout << line.toStdString() << std::endl;
        return outcome;
    }
    if (outcome.failure)
        throw std::runtime_error(*outcome.failure);
    const auto boxes = outcome.boxes();
    throw std::runtime_error(boxes.empty() ? silent_stop : boxes.back().message.toStdString());
}

} // namespace cli
