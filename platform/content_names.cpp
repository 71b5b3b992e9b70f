/*
 * Collects the names a PDF content stream uses, in one pass and without building objects, and
 * gives up with nullopt on input it does not handle itself. Scanner::run() skips blanks and
 * comments and hands each token to a method that moves the position past it. Names outside arrays
 * and dictionaries are recorded and the latest is remembered, so that a following operator can
 * mark it as a resource. A stack of open containers checks nesting and dictionary keys along the
 * way.
 */
#include "platform/content_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace platform::pdf {

namespace {

bool is_space(char c) {
    return c == '\0' || c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v';
}

bool is_delimiter(char c) {
    return is_space(c) || std::string_view("/()<>[]{}%").find(c) != std::string_view::npos;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// qpdf reads whole numbers into 64 bits and fails the content on longer ones.
bool too_long_a_whole_number(std::string_view word) {
    // The bool serves as the offset 0 or 1 and so skips a sign. Any 18 digits fit into 64 bits but
    // not all of 19, so longer runs are refused; a word with a decimal point is not a run of
    // digits and passes.
    const auto digits = word.substr(!word.empty() && (word[0] == '+' || word[0] == '-'));
    return digits.size() > 18 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool takes_resource(std::string_view op) {
    static constexpr std::array<std::string_view, 10> operators{"CS",  "cs",  "gs", "Tf", "SCN",
                                                                "scn", "BDC", "DP", "sh", "Do"};
    return std::find(operators.begin(), operators.end(), op) != operators.end();
}

// One pass over the tokens; every member returning false means "leave it to qpdf".
class Scanner {
  public:
    explicit Scanner(std::string_view content) : content_(content) {}

    // Moves the names out at the end, so a Scanner is good for one run. A container still open at
    // the end also gives nullopt.
    std::optional<ContentNames> run() {
        while (skip_ignorable())
            if (!token())
                return std::nullopt;
        if (!open_.empty())
            return std::nullopt;
        return std::move(names_);
    }

  private:
    struct Container {
        bool dictionary = false;
        // Counts keys and values alike, so in a dictionary an even count means that a key comes
        // next.
        size_t items = 0;
        std::set<std::string> keys;
    };
    enum class Kind { name, other };

    // Skips blanks and comments; false at the end.
    bool skip_ignorable() {
        while (at_ < content_.size()) {
            const char c = content_[at_];
            if (is_space(c))
                ++at_;
            else if (c == '%')
                while (at_ < content_.size() && content_[at_] != '\n' && content_[at_] != '\r')
                    ++at_;
            else
                return true;
        }
        return false;
    }

    bool token() {
        const char c = content_[at_];
        // At the end of the content a blank stands in for the next character, so a lone '<' or '>'
        // there is refused.
        const char next = at_ + 1 < content_.size() ? content_[at_ + 1] : ' ';
        switch (c) {
        case '/':
            return name();
        case '(':
            return literal_string() && item(Kind::other);
        case '<':
            if (next == '<') {
                at_ += 2;
                return open(true);
            }
            return hex_string() && item(Kind::other);
        case '>':
            at_ += 2;
            return next == '>' && close(true);
        case '[':
            ++at_;
            return open(false);
        case ']':
            ++at_;
            return close(false);
        case ')':
        case '{':
        case '}':
            return false;
        default:
            return word();
        }
    }

    // Keeps the leading slash and decodes #xx, so that "/A#42" and "/AB" give the same name.
    bool name() {
        std::string name(1, '/');
        for (++at_; at_ < content_.size() && !is_delimiter(content_[at_]); ++at_) {
            if (content_[at_] != '#') {
                name += content_[at_];
                continue;
            }
            if (at_ + 2 >= content_.size())
                return false;
            const int high = hex_value(content_[at_ + 1]);
            const int low = hex_value(content_[at_ + 2]);
            // Both digits being 0 means #00, a null byte, which is refused like a malformed
            // escape.
            if (high < 0 || low < 0 || high + low == 0)
                return false;
            name += static_cast<char>(high * 16 + low);
            at_ += 2;
        }
        if (open_.empty()) {
            names_.operands.insert(name);
            last_name_ = name;
            return true;
        }
        return item(Kind::name, name);
    }

    bool literal_string() {
        // The opening parenthesis is counted by the loop itself: "(a(b)c)" takes the depth through
        // 1, 2, 1 and 0. A backslash skips the character after it, so "\)" does not close the
        // string.
        int depth = 0;
        for (; at_ < content_.size(); ++at_) {
            const char c = content_[at_];
            if (c == '\\')
                ++at_;
            else if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0) {
                ++at_;
                return true;
            }
        }
        return false;
    }

    bool hex_string() {
        for (++at_; at_ < content_.size(); ++at_) {
            const char c = content_[at_];
            if (c == '>') {
                ++at_;
                return true;
            }
            if (hex_value(c) < 0 && !is_space(c))
                return false;
        }
        return false;
    }

    // Delimiters are handled before this is reached, so at least one character is consumed and the
    // scan moves on.
    bool word() {
        const size_t start = at_;
        while (at_ < content_.size() && !is_delimiter(content_[at_]))
            ++at_;
        const auto word = content_.substr(start, at_ - start);
        if (too_long_a_whole_number(word))
            return false;
        // Inside a container a word is a plain value, even if it is spelled like an operator.
        if (!open_.empty())
            return item(Kind::other);
        // Inline images hold binary data that only qpdf's own reading finds the end of.
        if (word == "BI" || word == "ID")
            return false;
        // Numbers between name and operator do not matter: "/F1 12 Tf" records /F1. The name stays
        // remembered afterwards, so "/Cs1 cs 1 0 0 scn" inserts /Cs1 at both operators.
        if (takes_resource(word) && !last_name_.empty()) {
            names_.resources.insert(last_name_);
            if (word == "Tf" || word == "Do")
                names_.fonts_and_xobjects.insert(last_name_);
        }
        return true;
    }

    bool open(bool dictionary) {
        // qpdf gives up on structures nested deeper than 500.
        if (open_.size() >= 400)
            return false;
        open_.push_back({.dictionary = dictionary, .items = 0, .keys = {}});
        return true;
    }

    bool close(bool dictionary) {
        // The bracket must match the innermost container, and an odd count in a dictionary means a
        // key without a value.
        if (open_.empty() || open_.back().dictionary != dictionary ||
            (dictionary && open_.back().items % 2 != 0))
            return false;
        open_.pop_back();
        // The finished container is one item of its parent: in "<</A [1 2]>>" the array is the
        // second item, the value of /A. In a key's place it is refused.
        return item(Kind::other);
    }

    // An operand inside an array or dictionary; a dictionary's keys must be names, each once.
    bool item(Kind kind, const std::string& name = {}) {
        if (open_.empty())
            return true;
        auto& container = open_.back();
        const bool key = container.dictionary && container.items % 2 == 0;
        ++container.items;
        // insert() reports false for a name already there, so "<</A 1 /A 2>>" fails at the second
        // /A.
        return !key || (kind == Kind::name && container.keys.insert(name).second);
    }

    // Only a view: the text must outlive the scanner.
    std::string_view content_;
    size_t at_ = 0;
    std::vector<Container> open_;
    std::string last_name_;
    ContentNames names_;
};

} // namespace

std::optional<ContentNames> scan_content_names(std::string_view content) {
    return Scanner(content).run();
}

} // namespace platform::pdf
