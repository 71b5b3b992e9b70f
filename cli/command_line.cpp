/*
 * Turns the words after the program name into a CommandLine. The first word is a program option or
 * a command's name; a single pass over the others then parts positional arguments from options.
 * Helpers that read an option's value move the index they share with that pass. The command's own
 * fields decide which options it takes, and words that do not fit end in a UsageError.
 */
#include "cli/command_line.h"

#include "cli/help.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace cli {

namespace {

// The result refers into `commands`, and its address ends up in the CommandLine, so the list must
// outlive that and stay unchanged.
const Command& find_command(const std::vector<Command>& commands, const std::string& name) {
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const Command& command) { return command.name == name; });
    if (found == commands.end())
        throw UsageError("unknown command '" + name + "'");
    return *found;
}

int descriptor_number(const std::string& text) {
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "3x" would pass as 3 without
    // the test of the end. Empty text sets the error, and "-1" parses but fails the last test.
    if (error != std::errc() || end != text.data() + text.size() || number < 0)
        throw UsageError("--password-fd takes a file descriptor number, not '" + text + "'");
    return number;
}

// The value after an option, taken from the words.
std::string option_value(const Arguments& words, std::size_t& at) {
    if (at + 1 >= words.size())
        throw UsageError(words[at] + " needs a value");
    // Leaves the caller's index on the value, so the loop's own step goes past it. The value is
    // taken as it stands, even if it starts with "--".
    return words[++at];
}

// A word in the command's flags stays an argument despite its dashes. A bare "--" counts as an
// option, a single "-" does not.
bool is_option(const Command& command, const std::string& word) {
    return word.starts_with("--") &&
           std::find(command.flags.begin(), command.flags.end(), word) == command.flags.end();
}

void take_password_option(const Command& command, const Arguments& words, std::size_t& at,
                          CommandLine& line) {
    if (!command.reads_password)
        throw UsageError(command.name + " reads no password");
    // Bound before option_value moves the index, so it goes on naming the option and not its
    // value.
    const std::string& option = words[at];
    if (option == "--password-fd")
        line.password.descriptor = descriptor_number(option_value(words, at));
    else
        line.password.file = option_value(words, at);
}

// Language names end up in file names: nothing but letters, digits and underscores, joined by
// "+".
std::string ocr_languages(const Command& command, const Arguments& words, std::size_t& at) {
    if (!command.recognises_text)
        throw UsageError(command.name + " recognises no text");
    const std::string value = option_value(words, at);
    const auto is_name = [](char c) {
        // isalnum is undefined for negative values, which a byte above 127 can be as a plain char.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    // Together these refuse an empty name: "", "+deu", "deu+" and "deu++eng" all fail.
    bool fits = !value.empty() && value.front() != '+' && value.back() != '+' &&
                value.find("++") == std::string::npos;
    fits = fits &&
           std::all_of(value.begin(), value.end(), [&](char c) { return c == '+' || is_name(c); });
    if (!fits)
        throw UsageError("--ocr-lang takes language names joined by '+', as deu+eng, not '" +
                         value + "'");
    return value;
}

CommandLine parse_command_words(const Command& command, const Arguments& words) {
    CommandLine line{.request = CommandLine::Request::run, .command = &command};
    bool options_ended = false;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        // "-h" has one dash, so is_option misses it and it is named here. After "--" even "--help"
        // is positional.
        if (options_ended || (!is_option(command, word) && word != "-h")) {
            line.arguments.push_back(word);
        } else if (word == "--") {
            options_ended = true;
        } else if (word == "--help" || word == "-h") {
            // Returns before the count is checked, so help needs no arguments.
            line.request = CommandLine::Request::command_help;
            return line;
        } else if (word == "--password-fd" || word == "--password-file") {
            take_password_option(command, words, at, line);
        } else if (word == "--ocr-lang") {
            line.ocr_languages = ocr_languages(command, words, at);
        } else if (std::find(command.switches.begin(), command.switches.end(), word) !=
                   command.switches.end()) {
            line.switches.push_back(word);
        } else {
            throw UsageError("unknown option '" + word + "'");
        }
    }
    // Options and their values are already out: "IN --ocr-lang deu OUT" counts as 2.
    const auto count = static_cast<int>(line.arguments.size());
    if (count < command.argument_count_min || count > command.argument_count_max)
        throw UsageError(usage_line(command));
    return line;
}

} // namespace

CommandLine parse_command_line(const std::vector<Command>& commands, const Arguments& words) {
    if (words.empty())
        throw UsageError("a command is needed");
    const std::string& first = words.front();
    if (first == "--help" || first == "-h")
        return {.request = CommandLine::Request::program_help};
    if (first == "--version")
        return {.request = CommandLine::Request::version};
    // Runs before the lookup, so a mistyped option is not reported as an unknown command.
    if (first.starts_with("-"))
        throw UsageError("unknown option '" + first + "'");
    return parse_command_words(find_command(commands, first), {words.begin() + 1, words.end()});
}

} // namespace cli
