#pragma once

#include "cli/command.h"

#include <string>
#include <vector>

namespace cli {

// `glorvane --help`: every command with its synopsis and summary, the password sources and the
// exit statuses.
std::string program_help(const std::vector<Command>& commands);

// `glorvane COMMAND --help`: usage line, details and example.
std::string command_help(const Command& command);

std::string usage_line(const Command& command);

} // namespace cli
