#include "tables/engine/page_columns.h"
#include "tables/engine/settings.h"
#include "tables/engine/table.h"

#include <algorithm>
#include <optional>

namespace tables::engine {

namespace {

// Words of one line closer than the widest blank of running text, and how many.
struct Run {
    double x0, x1;
    bool prose;
};

std::vector<Run> runs_of(const TextLine& line, const Settings& settings) {
    std::vector<Run> runs;
    std::vector<std::size_t> words;
    for (const Word& word : line.words) {
        if (!runs.empty() && word.x0 - runs.back().x1 <= settings.justified_gap * line.size) {
            runs.back().x1 = std::max(runs.back().x1, word.x1);
            ++words.back();
        } else {
            runs.push_back({word.x0, word.x1, false});
            words.push_back(1);
        }
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
        runs[i].prose = static_cast<double>(words[i]) >= settings.prose_words;
    return runs;
}

// White between two runs of a line with running text on at least one side.
struct Opening {
    double from, to;
    bool prose_left, prose_right;
};

bool crosses(const TextLine& line, double x) {
    return std::any_of(line.words.begin(), line.words.end(),
                       [&](const Word& word) { return word.x0 < x && word.x1 > x; });
}

// The gutter: white that several lines of running text keep on its left and several on its
// right, where the most such lines agree.
std::optional<double> find_gutter(const std::vector<TextLine>& lines, const Settings& settings) {
    std::vector<Opening> openings;
    for (const TextLine& line : lines) {
        const std::vector<Run> runs = runs_of(line, settings);
        for (std::size_t i = 1; i < runs.size(); ++i) {
            if (runs[i - 1].prose || runs[i].prose)
                openings.push_back({runs[i - 1].x1, runs[i].x0, runs[i - 1].prose, runs[i].prose});
        }
    }
    std::optional<double> gutter;
    std::size_t best = 0;
    for (const Opening& candidate : openings) {
        const double x = (candidate.from + candidate.to) / 2;
        std::size_t left = 0, right = 0;
        for (const Opening& opening : openings) {
            if (opening.from < x && opening.to > x) {
                left += opening.prose_left;
                right += opening.prose_right;
            }
        }
        if (left >= settings.column_layout_lines && right >= settings.column_layout_lines &&
            left + right > best) {
            best = left + right;
            gutter = x;
        }
    }
    return gutter;
}

// The line's words on one side of x, as a line of its own.
std::optional<TextLine> part_of(const TextLine& line, double x, bool left) {
    TextLine part{};
    std::vector<double> sizes;
    for (const Word& word : line.words) {
        if (((word.x0 + word.x1) / 2 < x) == left) {
            part.words.push_back(word);
            sizes.push_back(word.size);
        }
    }
    if (part.words.empty())
        return std::nullopt;
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    part.size = sizes[sizes.size() / 2];
    part.x0 = part.words.front().x0, part.x1 = part.words.back().x1;
    part.top = part.words.front().top, part.bottom = part.words.front().bottom;
    for (const Word& word : part.words) {
        part.x1 = std::max(part.x1, word.x1);
        part.top = std::min(part.top, word.top);
        part.bottom = std::max(part.bottom, word.bottom);
    }
    return part;
}

// The running text set in columns: the runs of prose of lines that keep clear of the gutter.
std::vector<Box> running_text(const std::vector<TextLine>& lines, double gutter,
                              const Settings& settings) {
    std::vector<Box> text;
    for (const TextLine& line : lines) {
        if (crosses(line, gutter))
            continue;
        for (const Run& run : runs_of(line, settings)) {
            if (run.prose)
                text.push_back({run.x0, line.top, run.x1, line.bottom});
        }
    }
    return text;
}

// Running text stands beside the line, on one side of the gutter or the other: the line is
// set in the page's columns. A table below or above the columns of text runs across the page.
bool beside_running_text(const TextLine& line, const std::vector<Box>& text,
                         const Settings& settings) {
    const double reach = settings.column_text_reach * line.size;
    return std::any_of(text.begin(), text.end(), [&](const Box& run) {
        return run.top < line.bottom + reach && run.bottom > line.top - reach;
    });
}

void split_columns(const std::vector<TextLine>& lines, const Settings& settings,
                   std::vector<std::vector<TextLine>>& out) {
    const std::optional<double> gutter = find_gutter(lines, settings);
    if (!gutter) {
        out.push_back(lines);
        return;
    }
    const std::vector<Box> text = running_text(lines, *gutter, settings);
    std::vector<TextLine> whole, left, right;
    for (const TextLine& line : lines) {
        if (crosses(line, *gutter) || !beside_running_text(line, text, settings)) {
            whole.push_back(line);
            continue;
        }
        if (auto part = part_of(line, *gutter, true))
            left.push_back(std::move(*part));
        if (auto part = part_of(line, *gutter, false))
            right.push_back(std::move(*part));
    }
    out.push_back(std::move(whole));
    split_columns(left, settings, out);
    split_columns(right, settings, out);
}

} // namespace

std::vector<std::vector<TextLine>> page_columns(const std::vector<TextLine>& lines,
                                                const Settings& settings) {
    std::vector<std::vector<TextLine>> out;
    split_columns(lines, settings, out);
    return out;
}

} // namespace tables::engine
