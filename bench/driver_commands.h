#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace driver {

using Arguments = std::vector<std::string>;

struct Command {
    std::string name;
    std::string usage; // the arguments after the name
    int argument_count_min;
    int argument_count_max;
    std::function<void(const Arguments&)> run; // throws on failure
};

// Each folder contributes its operations.
std::vector<Command> protect_commands();
std::vector<Command> pages_commands();
std::vector<Command> watermark_commands();
std::vector<Command> split_commands();
std::vector<Command> tables_commands();

// The first line of standard input, without its line end: how passwords reach the driver,
// so they never appear on a command line.
std::string read_password_line();

} // namespace driver
