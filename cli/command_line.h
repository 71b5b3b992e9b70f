#pragma once

#include "cli/command.h"
#include "cli/password_input.h"

#include <vector>

namespace cli {

// What the words after the program name ask for.
struct CommandLine {
    enum class Request { run, program_help, command_help, version };
    Request request = Request::program_help;
    const Command* command = nullptr; // for run and command_help
    Arguments arguments = {};         // positional, options taken out
    PasswordSource password = {};
    std::string ocr_languages = "eng";
    std::vector<std::string> switches = {};
};

// Options go anywhere after the command: --help (-h), --password-fd N, --password-file PATH,
// --ocr-lang LANGUAGES (letters, digits and underscores, joined by "+": deu+eng), and the
// command's own switches;
// "--" ends them, so later words are positional even when they start with "--". A single "-"
// and negative numbers are positional. Throws UsageError for an unknown command or option,
// a password option on a command that reads none, or a wrong number of arguments.
CommandLine parse_command_line(const std::vector<Command>& commands, const Arguments& words);

} // namespace cli
