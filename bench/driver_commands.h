#pragma once

#include "app/job_outcome.h"

#include <QString>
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

// A path or entry text as given on the command line.
QString argument_text(const std::string& argument);

// Ends a command with its job's outcome: the standard output lines are printed; a job that
// did not reach its success throws its unguarded failure, else the message of its last box,
// else `silent_stop` (a job that stopped without a word).
void finish(const app::JobOutcome& outcome, const std::string& silent_stop = "Nothing was done");

} // namespace driver
