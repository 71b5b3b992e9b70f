#include "cli/command.h"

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

} // namespace cli
