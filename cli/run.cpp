/*
 * Takes the program from its words to its exit status. run() sets up Qt and the translations,
 * parses the words, and answers help and version requests itself; a command goes on to
 * run_command. That one checks the output against the inputs, supplies the password functions and
 * the progress display, and runs the handler on the job stack. Handlers report trouble by
 * throwing, and the type of the exception decides between status 1 and 2.
 */
#include "cli/run.h"

#include "app_core/translations.h"
#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/output_files.h"
#include "cli/password_input.h"
#include "cli/terminal_progress.h"
#include "platform/job_stack.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <iostream>
#include <optional>

namespace cli {

namespace {

constexpr int failed = 1;
constexpr int usage_error = 2;

// With a command the hint is "Try 'glorvane merge --help'."; with null, when the words could not
// be parsed, it is "Try 'glorvane --help'."
int report_usage_error(const std::string& description, const Command* command) {
    std::cerr << "glorvane: " << description << "\nTry 'glorvane "
              << (command ? command->name + " " : std::string()) << "--help'." << std::endl;
    return usage_error;
}

// A failure is one line, whatever line breaks its description holds.
std::string one_line(std::string description) {
    std::replace(description.begin(), description.end(), '\n', ' ');
    return description;
}

int run_command(const CommandLine& line) {
    // Empty until the handler first asks, so a command that needs no password never waits for
    // input. An optional is used because an empty password is also a valid answer to remember.
    std::optional<QString> password;
    const auto read_once = [&] {
        if (!password)
            password = read_password(line.password);
        return *password;
    };
    // A new password typed unseen is asked twice, as the window asks for it twice.
    const auto confirm = [&] {
        // Goes through read_once, so the first typing is asked for only if it has not been read
        // yet.
        const QString first = read_once();
        return typed_at_terminal(line.password) ? read_password(line.password, "Again: ") : first;
    };
    // Done before the handler runs, so a refused output costs no typing of a password and leaves
    // the files untouched.
    try {
        if (line.command->files)
            refuse_output_among_inputs(*line.command->files, line.arguments);
    } catch (const UsageError& error) {
        return report_usage_error(error.what(), line.command);
    }
    try {
        // Gone, with its line, before a failure is printed.
        const TerminalProgress progress;
        platform::run_on_job_stack([&] {
            line.command->run({line.arguments, read_once, confirm, progress.progress(),
                               line.ocr_languages, line.switches});
        });
        return 0;
    } catch (const UsageError& error) {
        // Usage errors found by a handler, such as an odd number of range words, get status 2
        // here, ahead of the general handler that gives 1.
        return report_usage_error(error.what(), line.command);
    } catch (const std::exception& error) {
        std::cerr << "glorvane: " << one_line(error.what()) << std::endl;
        return failed;
    }
}

} // namespace

int run(int argc, char** argv) {
    // Speaks the desktop's language, as the window does.
    const QCoreApplication application(argc, argv);
    // Needs the application object above, to which Qt attaches translators, and comes before any
    // help text is built.
    app::install_translations();
    // Stays alive until run() returns, because line.command is a plain pointer that is still used
    // in run_command.
    const std::vector<Command> commands = all_commands();
    CommandLine line;
    try {
        line = parse_command_line(commands, Arguments(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        return report_usage_error(error.what(), nullptr);
    }
    switch (line.request) {
    case CommandLine::Request::program_help:
        std::cout << program_help(commands);
        return 0;
    case CommandLine::Request::command_help:
        std::cout << command_help(*line.command);
        return 0;
    case CommandLine::Request::version:
        std::cout << "glorvane " GLORVANE_VERSION << std::endl;
        return 0;
    case CommandLine::Request::run:
        break;
    }
    return run_command(line);
}

} // namespace cli
