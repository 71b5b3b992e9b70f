/*
 * Runs one job command per process. The main function gathers the command groups, finds the first
 * word among their names, checks how many words follow and calls the command's function. A command
 * signals failure by throwing, which becomes a message on standard error and exit status 1, while
 * a usage error gives 2. Jobs reach that convention through finish, which prints their output
 * lines and throws unless they completed.
 */
#include "bench/driver_commands.h"
#include "platform/page_reader_child.h"

#include <iostream>
#include <stdexcept>

namespace driver {

std::string read_password_line() {
    std::string line;
    std::getline(std::cin, line);
    // getline removes only the '\n', so input with CRLF line ends would leave a '\r' at the end of
    // the password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

QString argument_text(const std::string& argument) {
    return QString::fromLocal8Bit(argument);
}

void finish(const app::JobOutcome& outcome, const std::string& silent_stop) {
    for (const QString& line : outcome.output_lines())
        std::cout << line.toStdString() << std::endl;
    if (outcome.completed)
        return;
    if (outcome.failure)
        throw std::runtime_error(*outcome.failure);
    // Without a failure text the last box explains the stop, and silent_stop covers a job that
    // left no box.
    const auto boxes = outcome.boxes();
    throw std::runtime_error(boxes.empty() ? silent_stop : boxes.back().message.toStdString());
}

namespace {

std::vector<Command> all_commands() {
    std::vector<Command> commands;
    for (auto&& group : {protect_commands(), pages_commands(), watermark_commands(),
                         split_commands(), tables_commands()})
        commands.insert(commands.end(), group.begin(), group.end());
    return commands;
}

int usage(const std::vector<Command>& commands) {
    std::cerr << "usage:\n";
    for (const auto& command : commands)
        std::cerr << "  pdfdriver " << command.name << ' ' << command.usage << '\n';
    return 2;
}

} // namespace

} // namespace driver

int main(int argc, char** argv) {
    platform::page_reader::serve_if_asked(argc, argv);
    const auto commands = driver::all_commands();
    if (argc < 2)
        return driver::usage(commands);
    const std::string name = argv[1];
    const driver::Arguments arguments(argv + 2, argv + argc);
    for (const auto& command : commands) {
        if (command.name != name)
            continue;
        // Program and command name are not counted: argc 4 gives 2, which fits bounds of 2 and 2.
        const auto count = static_cast<int>(arguments.size());
        if (count < command.argument_count_min || count > command.argument_count_max)
            return driver::usage({command});
        try {
            command.run(arguments);
            return 0;
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            return 1;
        }
    }
    return driver::usage(commands);
}
