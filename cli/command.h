#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

using Arguments = std::vector<std::string>;

// What a subcommand gets: its positional arguments, the password (read on first call from the
// source the options chose), its confirmation (typed again at a terminal, elsewhere the password
// itself) and where to report progress.
struct Invocation {
    Arguments arguments;
    std::function<QString()> password;
    std::function<QString()> confirmation;
    const platform::Progress& progress;
    std::string ocr_languages = "eng";      // --ocr-lang, for commands that recognise text
    std::vector<std::string> switches = {}; // of the command's switches, those given
    bool given(const std::string& name) const {
        return std::find(switches.begin(), switches.end(), name) != switches.end();
    }
};

// Which arguments name the file a command writes and the files it reads.
struct FileArguments {
    size_t output = 0;
    size_t first_input = 0;
    size_t input_count = 1; // 0: every argument from first_input on
};

struct Command {
    std::string name;
    std::string synopsis; // the arguments after the name
    std::string summary;  // one line in the program's help
    std::string details;  // the command's help, below its usage line
    std::string example;
    int argument_count_min = 0;
    int argument_count_max = 0;
    bool reads_password = false;
    bool recognises_text = false;        // takes --ocr-lang LANGUAGES for scanned pages
    std::vector<std::string> flags = {}; // words starting with "--" that are arguments, not options
    std::vector<std::string> switches = {};     // options without a value that it takes ("--trace")
    std::optional<FileArguments> files = {};    // the output that must not be one of the inputs
    std::function<void(const Invocation&)> run; // throws on failure
};

// Arguments a command cannot make sense of: exit status 2, like any other usage error.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Each folder contributes its jobs.
std::vector<Command> protect_commands();
std::vector<Command> pages_commands();
std::vector<Command> watermark_commands();
std::vector<Command> split_commands();
std::vector<Command> tables_commands();

std::vector<Command> all_commands();

// A path or entry text given on the command line.
QString text_argument(const std::string& argument);

// Ends a command with its job: the rest of the job runs (no box holds it here), the standard
// output lines are printed once it completed, and a job that did not reach its success fails,
// printing nothing on standard output, with its unguarded
// failure, else the message of its last box, else `silent_stop` (a stop without a word).
// Returns the whole outcome.
app::JobOutcome finish(app::JobOutcome first, const platform::Progress& progress,
                       const std::string& silent_stop = "Nothing was done");

} // namespace cli
