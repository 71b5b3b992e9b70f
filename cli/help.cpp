/*
 * Builds the help texts as strings and prints nothing itself; run() writes them to standard
 * output. The command table is the source: program_help walks the list in its order, and
 * command_help shows one entry, starting with its usage_line. Texts are looked up in translation
 * while the help is built, so the translations have to be installed before either function is
 * called.
 */
#include "cli/help.h"

#include "app_core/texts.h"

#include <QCoreApplication>

namespace cli {

namespace {

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is; the
// lookup happens here, by the English text.
std::string translated(const std::string& text) {
    return app::Texts::tr(text.c_str()).toStdString();
}

// The space at the end separates the options from the synopsis that usage_line appends.
const char* const password_options = "[--password-fd N | --password-file PATH] ";

} // namespace

// For encrypt this gives "usage: glorvane encrypt [--password-fd N | --password-file PATH] IN
// OUT", without a line end; command_help adds it.
std::string usage_line(const Command& command) {
    return "usage: glorvane " + command.name + " " +
           (command.reads_password ? password_options : "") + command.synopsis;
}

std::string program_help(const std::vector<Command>& commands) {
    std::string text =
        "usage: glorvane COMMAND [OPTIONS] ARGUMENTS...\n"
        "       glorvane COMMAND --help\n"
        "       glorvane --version\n\n" +
        translated(QT_TRANSLATE_NOOP(
            "Glorvane", "Runs the jobs of the Glorvane2025 window from a shell, with the "
                        "same checks and messages.")) +
        "\n\n" + translated(QT_TRANSLATE_NOOP("Glorvane", "commands:")) + "\n";
    for (const Command& command : commands)
        text += "  " + command.name + " " + command.synopsis + "\n      " +
                translated(command.summary) + "\n";
    text +=
        "\n" +
        translated(QT_TRANSLATE_NOOP(
            "Glorvane",
            "Passwords are never command-line arguments: a command that needs one reads the first\n"
            "line of standard input, or of file descriptor N (--password-fd N), or of a file\n"
            "(--password-file PATH). Typing at a terminal is not echoed. AES-256 counts a\n"
            "password's first 127 bytes (UTF-8), as the PDF standard says: a longer password\n"
            "opens the file as well as those 127 bytes do, in any reader.\n\n"
            "Exit status: 0 done; 1 failed, with one line on standard error; 2 usage error.\n"
            "Progress goes to standard error when it is a terminal. See glorvane COMMAND "
            "--help.")) +
        "\n";
    return text;
}

std::string command_help(const Command& command) {
    return usage_line(command) + "\n\n" + translated(command.details) + "\n\n" +
           translated(QT_TRANSLATE_NOOP("Glorvane", "example:")) + "\n  " + command.example + "\n";
}

} // namespace cli
