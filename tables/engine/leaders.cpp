#include "tables/engine/leaders.h"

namespace tables::engine {

namespace {

constexpr std::size_t leader_dots = 4;

// The end of the run of dots starting at `from`, single blanks between them allowed, and how many
// dots it holds.
std::pair<std::size_t, std::size_t> dot_run(const std::string& text, std::size_t from) {
    std::size_t end = from, dots = 0;
    for (std::size_t at = from; at < text.size() && text[at] == '.';) {
        ++dots;
        end = ++at;
        if (at + 1 < text.size() && text[at] == ' ' && text[at + 1] == '.')
            ++at;
    }
    return {end, dots};
}

void trim_line_end(std::string& text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

} // namespace

std::string without_leaders(const std::string& text) {
    if (text.find("..") == std::string::npos && text.find(". .") == std::string::npos)
        return text;
    std::string out;
    bool blank_due = false; // a leader stood between words: they keep one blank
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '.') {
            const auto [end, dots] = dot_run(text, at);
            if (dots >= leader_dots) {
                trim_line_end(out);
                blank_due = !out.empty() && out.back() != '\n';
                for (at = end; at < text.size() && text[at] == ' ';)
                    ++at;
                continue;
            }
            out.append(text, at, end - at);
            at = end;
            blank_due = false;
            continue;
        }
        if (text[at] == '\n')
            trim_line_end(out);
        else if (blank_due)
            out += ' ';
        blank_due = false;
        out += text[at++];
    }
    trim_line_end(out);
    return out;
}

} // namespace tables::engine
