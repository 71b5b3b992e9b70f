/*
 * Turns printed text into a test name of ASCII letters, digits and underscores. Runs of letters
 * and digits become words, quotes, brackets and separators only part them, and other signs become
 * words of their own.
 */
#include "tests/support/case_name.h"

#include <QList>
#include <QString>

namespace tests {

namespace {

bool is_ascii_alnum(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_separator(char32_t c) {
    return c == ' ' || c == ',' || c == ':' || c == ';';
}

bool is_decoration(char32_t c) {
    return c == '"' || c == '\'' || c == '(' || c == ')' || c == '{' || c == '}' || c == '[' ||
           c == ']';
}

// Signs that tell two texts apart get a word of their own.
std::string word_for(char32_t c) {
    switch (c) {
    case '_':
        return "underscore";
    case '+':
        return "plus";
    case '-':
        return "minus";
    case '.':
        return "point";
    case '/':
        return "slash";
    default:
        // Other ASCII signs get their decimal code, so * gives sign42; beyond ASCII the code point
        // is in hex, so é gives uE9.
        if (c < 0x80)
            return std::string("sign").append(std::to_string(unsigned(c)));
        return std::string("u").append(QString::number(uint(c), 16).toUpper().toStdString());
    }
}

} // namespace

std::string case_name(std::string_view printed) {
    const auto text = QString::fromUtf8(printed.data(), qsizetype(printed.size())).toUcs4();
    std::string name;
    bool in_word = false;
    bool quoted = false;
    for (const char32_t c : text) {
        // Each quote of either kind flips the flag, the closing one included.
        quoted = quoted != (c == '"' || c == '\'');
        // Blanks inside a quoted text tell cases apart; outside they only part words.
        const bool spelt_blank = c == ' ' && quoted;
        if (!spelt_blank && (is_decoration(c) || is_separator(c))) {
            in_word = false;
            continue;
        }
        const bool alnum = is_ascii_alnum(c);
        // A sign does not join its neighbours: "-2" becomes minus_2.
        if (!name.empty() && !(alnum && in_word))
            name += '_';
        name += alnum ? std::string(1, char(c)) : spelt_blank ? "space" : word_for(c);
        in_word = alnum;
    }
    // GoogleTest does not accept an empty name.
    return name.empty() ? "empty" : name;
}

} // namespace tests
