/*
 * Finds tables that no grid of rules encloses, from the white between words, with horizontal rules
 * as hints. Words are gathered into chunks, the cells of a line, and neighbouring lines into
 * candidate regions. A region is then trimmed, or split and searched again in parts, until its
 * rows can be written out or it is dropped. A region is a set of lines with a left and a right
 * bound, so narrowing it means moving a bound, after which its column layout must be worked out
 * anew. Lines point at text held by the caller, which has to outlive them.
 */
#include "tables/engine/stream.h"
#include "tables/engine/bidi.h"
#include "tables/engine/number_form.h"
#include "tables/engine/page_columns.h"
#include "tables/engine/stream_passes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

namespace tables::engine {

namespace stream {

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3.
double Passes::median(std::vector<double> values, double fallback) const {
    if (values.empty())
        return fallback;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The median blank between words as a share of the font size. Gaps of 0.1 or less (kerning) and of
// 0.6 or more (column gaps) are left out, so that a page full of tables does not make its blanks
// look wide.
double Passes::usual_space(const std::vector<TextLine>& lines) const {
    std::vector<double> gaps;
    for (const TextLine& line : lines) {
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            const double gap = (line.words[i].x0 - line.words[i - 1].x1) / line.size;
            if (gap > settings.word_space_min && gap < settings.word_space_max)
                gaps.push_back(gap);
        }
    }
    return median(gaps, settings.word_space);
}

// The mean width of a character in points, blanks between words not counted; 0 for a line without
// characters.
double Passes::character_width(const TextLine& line) const {
    double width = 0, characters = 0;
    for (const Word& word : line.words) {
        width += word.x1 - word.x0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é" counts once
        // although it takes two bytes.
        for (unsigned char c : word.text)
            characters += (c & 0xC0) != 0x80;
    }
    return characters > 0 ? width / characters : 0;
}

// Stretched blanks of running text are wide but nearly equal, while column gaps differ from word
// blanks. At size 10, blanks of 5 to 6 points pass (6 is below 12 and below 1.3 * 5 = 6.5); blanks
// of 5 to 7 do not.
bool Passes::is_justified(const TextLine& line) const {
    if (line.words.size() < settings.justified_words)
        return false;
    double narrowest = unbounded, widest = 0;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const double gap = line.words[i].x0 - line.words[i - 1].x1;
        narrowest = std::min(narrowest, gap);
        widest = std::max(widest, gap);
    }
    return widest < settings.justified_gap * line.size &&
           widest < settings.justified_spread * narrowest;
}

namespace {

// The marks that lead list items, each with whether it is a printed bullet. The typed ones
// ("-", "o") and ticks also fill a table's cells, standing for nothing or for yes.
const std::map<std::string, bool>& list_marks() {
    static const std::map<std::string, bool> marks{
        {"•", true},  {"▪", true},  {"■", true},  {"◦", true},  {"●", true},
        {"○", true},  {"►", true},  {"‣", true},  {"-", false}, {"–", false},
        {"—", false}, {"*", false}, {"o", false}, {"✓", false}};
    return marks;
}

} // namespace

// True for printed bullets alone. A typed "-" may be a cell of its own, so it must not draw the
// next word into its chunk.
bool Passes::is_bullet_mark(const std::string& text) const {
    const auto mark = list_marks().find(text);
    return mark != list_marks().end() && mark->second;
}

// Gathers the words of a line into cells: a word joins the chunk before it unless the white
// between them exceeds the limit. `space` is the usual blank of the page as a share of the font
// size.
std::vector<Chunk> Passes::chunks_of(const TextLine& line, double space) const {
    // At size 10 with a usual blank of 0.25, two blanks make 0.5, or 5 points. Characters 5 points
    // wide raise the limit to 1.2 * 5 = 6, so that a single blank of monospaced text does not part
    // cells. A justified line has no limit.
    const double limit =
        is_justified(line)
            ? unbounded
            : std::max(line.size * std::clamp(settings.chunk_gap_blanks * space,
                                              settings.chunk_gap_min, settings.chunk_gap_max),
                       settings.monospaced_gap * character_width(line));
    std::vector<Chunk> chunks;
    for (std::size_t w = 0; w < line.words.size(); ++w) {
        const Word& word = line.words[w];
        // The white after a bullet is often as wide as a column gap. It is bridged up to two font
        // sizes, but only while the bullet stands alone in its chunk.
        const bool after_bullet = !chunks.empty() && chunks.back().words == 1 &&
                                  is_bullet_mark(chunks.back().text) &&
                                  word.x0 - chunks.back().x1 <= settings.bullet_gap * line.size;
        // Two neighbouring words of number form are parted whatever the white between them, even
        // in a line taken for justified.
        const bool figures_apart =
            w > 0 && has_number_form(line.words[w - 1].text) && has_number_form(word.text);
        if (!chunks.empty() && !figures_apart &&
            (word.x0 - chunks.back().x1 <= limit || after_bullet)) {
            Chunk& chunk = chunks.back();
            chunk.text += " " + word.text;
            // Words may overlap, and a later one may end before the chunk does.
            chunk.x1 = std::max(chunk.x1, word.x1);
            ++chunk.words;
        } else {
            // The last value is the width of the first word; own_row later asks whether that word
            // would have fitted on the line above.
            chunks.push_back({word.x0, word.x1, word.text, 1, word.x1 - word.x0});
        }
    }
    return chunks;
}

// The chunks of a line that belong to the region, judged by their centre, so a chunk that
// overhangs a bound is kept or left out whole. Lines are never cut when a region is narrowed; this
// filter is what makes the bounds count.
std::vector<Chunk> Passes::chunks_within(const Line& line, const Region& region) const {
    std::vector<Chunk> inside;
    for (const Chunk& chunk : line.chunks) {
        const double centre = (chunk.x0 + chunk.x1) / 2;
        if (centre >= region.left && centre <= region.right)
            inside.push_back(chunk);
    }
    return inside;
}

// The median keeps one large title or a small footnote from setting the scale for the distances
// measured in font sizes.
double Passes::size_of(const Region& region) const {
    std::vector<double> sizes;
    for (const Line& line : region.lines)
        sizes.push_back(line.text->size);
    return median(sizes, settings.usual_size);
}

// Finds the x positions that part columns. The chunks of lines with two or more cells are swept
// from left to right while counting how many cover each x; where few do, there is a gap, and a
// separator is set in it. Lines of one cell have no say, since a long note would close the gaps.
// No separators mean no columns.
std::vector<double> Passes::column_separators(const Region& region) const {
    std::vector<std::vector<Chunk>> multi;
    double left = unbounded;
    for (const Line& line : region.lines) {
        auto chunks = chunks_within(line, region);
        if (chunks.size() < 2)
            continue;
        // The left edge of the text. A gap that starts here is the margin before the first column,
        // not white between two columns.
        for (const Chunk& chunk : chunks)
            left = std::min(left, chunk.x0);
        multi.push_back(std::move(chunks));
    }
    if (multi.size() < 2)
        return {};
    // The text's coverage across the region as edges swept from left to right: the work
    // follows the number of cells, not the width of the page.
    struct Edge {
        double x;
        int change;
        bool header; // of the header lines' text
    };
    const std::size_t headers = header_lines(multi, left);
    std::vector<Edge> edges;
    for (std::size_t l = 0; l < multi.size(); ++l) {
        for (const Chunk& chunk : multi[l]) {
            edges.push_back({chunk.x0, 1, l < headers});
            edges.push_back({chunk.x1, -1, l < headers});
        }
    }
    // At the same x a start comes before an end, so chunks that touch leave no gap of zero width
    // between them.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
        return a.x < b.x || (a.x == b.x && a.change > b.change);
    });
    // Lines whose text may cross a gap, rounded down: none of 4 lines, 1 of 5, 2 of 10.
    const auto allowance =
        static_cast<int>(settings.gap_allowance * static_cast<double>(multi.size()));
    std::vector<double> separators;
    // A group head may cross the gap between its sub-columns ("Line A" over "Day  Night"):
    // the white the body's text leaves open is tracked too.
    struct Gap {
        double from, to;
    };
    std::vector<Gap> body_gaps;
    int cover = 0, body_cover = 0;
    double gap_start = left, clear_from = left, body_gap_start = left;
    HeaderInGap header;
    for (const Edge& edge : edges) {
        // The state before this edge is taken first, because gaps open and close where the count
        // passes the allowance, not at every edge.
        const bool was_open = cover <= allowance;
        const bool was_clear = cover == 0;
        const bool body_was_open = body_cover <= allowance;
        cover += edge.change;
        body_cover += edge.header ? 0 : edge.change;
        // The same test as for the separators below, but with header text left out of the count.
        // These gaps are weighed after the sweep.
        if (!body_was_open && body_cover <= allowance)
            body_gap_start = edge.x;
        else if (body_was_open && body_cover > allowance &&
                 edge.x - body_gap_start >= settings.column_gap && body_gap_start > left)
            body_gaps.push_back({body_gap_start, edge.x});
        // Keeps track of text that stands in the open white. A header there is noted with the
        // white before it and, once it ends, its right end. Other text counts only when it ends
        // again inside the white: the next column's first text, which closes the gap, has merely
        // started and must not be taken for text within it.
        if (cover == 0) {
            if (header.from != -unbounded && header.to == -unbounded)
                header.to = edge.x;
            header.other_text = header.other_text || header.other_from != -unbounded;
            clear_from = edge.x;
        } else if (was_clear) {
            if (edge.header && header.from == -unbounded)
                header.before = clear_from, header.from = edge.x;
            else
                header.other_from = edge.x;
        }
        // A gap opens when the count falls to the allowance, and what was noted about headers
        // before it no longer applies. It yields a separator when it closes, so the white right of
        // the last column yields none.
        if (!was_open && cover <= allowance) {
            gap_start = edge.x;
            header = {};
        } else if (was_open && cover > allowance && edge.x - gap_start >= settings.column_gap &&
                   gap_start > left) {
            separators.push_back(separator_in_gap(gap_start, edge.x, header));
        }
    }
    // Only where a header line names the sub-column right of the white, starting in the white's
    // right half ("Day  Night" under "Line A"): a head over one column of two-part values
    // ("Phone" over "555 0101") keeps them together.
    const auto names_sub_column = [&](const std::vector<Chunk>& line, double from, double to) {
        const double middle = (from + to) / 2;
        return std::any_of(line.begin(), line.end(),
                           [&](const Chunk& c) { return c.x0 >= middle && c.x0 <= to; });
    };
    const auto sub_headed = [&](const Gap& gap) {
        return std::any_of(
            multi.begin(), multi.begin() + static_cast<std::ptrdiff_t>(headers),
            [&](const auto& line) { return names_sub_column(line, gap.from, gap.to); });
    };
    // A gap in the body that already holds a separator would give the same column boundary twice.
    for (const Gap& gap : body_gaps)
        if (std::none_of(separators.begin(), separators.end(),
                         [&](double x) { return x >= gap.from && x <= gap.to; }) &&
            sub_headed(gap))
            separators.push_back((gap.from + gap.to) / 2);
    // Body gaps were added at the end, and column_of searches the separators by halving, which
    // needs them in order.
    std::sort(separators.begin(), separators.end());
    return without_lone_headers(multi, headers, std::move(separators));
}

// Counts the lines before the first body line, which is one that starts at the left edge of the
// text and has a mostly numeric cell after its first. Without such a line the first line is taken
// as the header; the count is 0 when the first line is already body. Each line must hold at least
// one chunk.
std::size_t Passes::header_lines(const std::vector<std::vector<Chunk>>& lines, double left) const {
    const auto body = std::find_if(lines.begin(), lines.end(), [&](const std::vector<Chunk>& line) {
        return line.front().x0 <= left + settings.aligned_edge &&
               std::any_of(line.begin() + 1, line.end(),
                           [&](const Chunk& chunk) { return numeric(chunk.text); });
    });
    return body == lines.end() ? 1 : static_cast<std::size_t>(body - lines.begin());
}

// Places the separator for the white between `from` and `to`: in the middle, unless a header
// stands alone in the white with a wide enough gap before it. Because column_of goes by where a
// chunk starts, the side on which the separator falls decides the header's column.
double Passes::separator_in_gap(double from, double to, const HeaderInGap& header) const {
    if (header.other_text || header.from == -unbounded || header.before < from ||
        header.from - header.before < settings.column_gap)
        return (from + to) / 2;
    // A header in the white heads the column nearer to it: one that runs on over the next
    // column's text (flush left over figures flush right, as spreadsheets print them), or one
    // centred over figures set flush right.
    const double room_after = header.to == -unbounded ? 0 : to - header.to;
    // In white from 100 to 200, a header that starts at 150 and runs on has no room after it, so
    // the separator goes to 125 and the header to the right column. One from 105 to 130 has 5
    // before and 70 after; the separator goes to 165 and the header stays left. Equal room also
    // keeps it left.
    if (room_after < header.from - header.before)
        return (header.before + header.from) / 2;
    return (header.to + to) / 2;
}

// Takes out columns that hold header text but nothing in the body, by removing the separator
// towards the neighbour whose body text is nearer the header. The first and last columns are
// passed over, since they have a neighbour on one side only.
std::vector<double> Passes::without_lone_headers(const std::vector<std::vector<Chunk>>& lines,
                                                 std::size_t headers,
                                                 std::vector<double> separators) const {
    // At least one line is treated as header here, even when header_lines counted none.
    const auto body =
        lines.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(headers, 1));
    for (std::size_t c = 1; c + 1 <= separators.size(); ++c) {
        auto in_column = [&](std::size_t column, const Chunk& chunk) {
            return column_of(separators, chunk) == column;
        };
        // The header line nearest the body with text in the column: a sub-header's, else the
        // group head's above it.
        const Chunk* header = nullptr;
        for (auto line = body; line != lines.begin() && header == nullptr;) {
            --line;
            const auto found = std::find_if(line->begin(), line->end(), [&](const Chunk& chunk) {
                return in_column(c, chunk);
            });
            if (found != line->end())
                header = &*found;
        }
        if (header == nullptr)
            continue;
        // How far the body text of the left neighbour reaches and where that of the right one
        // starts. A neighbour without body text keeps the unbounded value, so the header goes to
        // the other side.
        double left_end = -unbounded, right_start = unbounded;
        bool alone = true;
        for (auto line = body; line != lines.end(); ++line) {
            for (const Chunk& chunk : *line) {
                alone = alone && !in_column(c, chunk);
                if (in_column(c - 1, chunk))
                    left_end = std::max(left_end, chunk.x1);
                if (in_column(c + 1, chunk))
                    right_start = std::min(right_start, chunk.x0);
            }
        }
        if (!alone)
            continue;
        // Header from 50 to 80, left text ending at 40, right text starting at 100: 10 is less
        // than 20, so the header joins the left column.
        const bool nearer_left = header->x0 - left_end < right_start - header->x1;
        separators.erase(separators.begin() + static_cast<std::ptrdiff_t>(nearer_left ? c - 1 : c));
        // After the removal another column has this index; stepping back lets the loop look at it
        // too.
        --c;
    }
    return separators;
}

// The number of separators at or left of the chunk's start. With separators 100 and 200, a chunk
// starting at 100 is in column 1. Its end plays no part; cells_of deals with text that reaches
// over further columns.
std::size_t Passes::column_of(const std::vector<double>& separators, const Chunk& chunk) const {
    return static_cast<std::size_t>(
        std::upper_bound(separators.begin(), separators.end(), chunk.x0) - separators.begin());
}

// The separators together with the usual number of words in each column's chunks, by which running
// text is told from cells. A column without chunks counts 0 words. The result holds for the region
// as it is now and goes stale once a bound moves or a line is removed.
Layout Passes::layout_of(const Region& region) const {
    Layout layout{column_separators(region), {}};
    std::vector<std::vector<double>> words(layout.separators.size() + 1);
    for (const Line& line : region.lines) {
        for (const Chunk& chunk : chunks_within(line, region))
            words[column_of(layout.separators, chunk)].push_back(static_cast<double>(chunk.words));
    }
    for (const auto& column : words)
        layout.words_per_cell.push_back(median(column, 0));
    return layout;
}

// A line that begins with glyphs well below its own size, such as a raised 6-point mark before
// 10-point text, reads as a footnote. `continues` never joins such a line to the row above.
bool Passes::starts_with_mark(const TextLine& line) const {
    return line.first_size <= settings.script_size * line.size;
}

// Spreads one line over the columns of the layout. Chunks that fall into the same column are
// joined with a blank, and columns that a long chunk reaches over are marked as covered.
Cells Passes::cells_of(const Line& line, const Region& region, const Layout& layout) const {
    const std::size_t columns = layout.separators.size() + 1;
    Cells cells{std::vector<std::string>(columns),
                std::vector<bool>(columns, false),
                line.text->top,
                line.text->bottom,
                std::vector<double>(columns, -unbounded),
                std::vector<double>(columns, 0),
                starts_with_mark(*line.text)};
    for (const Chunk& chunk : chunks_within(line, region)) {
        const std::size_t column = column_of(layout.separators, chunk);
        std::string& text = cells.texts[column];
        // Taken before any text is added, so it stays the width of the first word in the cell.
        if (text.empty())
            cells.first_words[column] = chunk.first_word;
        cells.ends[column] = std::max(cells.ends[column], chunk.x1);
        text += (text.empty() ? "" : " ") + chunk.text;
        // The column in which the chunk ends, less one point so that a slight overhang does not
        // count. With separators 100 and 200, text from 20 to 150 starts in column 0 and ends in
        // column 1, which is then covered.
        const auto last = static_cast<std::size_t>(
            std::upper_bound(layout.separators.begin(), layout.separators.end(),
                             chunk.x1 - settings.span_margin) -
            layout.separators.begin());
        for (std::size_t c = column + 1; c <= last && c < columns; ++c)
            cells.covered[c] = true;
    }
    // Done once the chunks of a cell are together and before append_below joins lines, so the
    // order is settled within a single line.
    for (std::string& text : cells.texts)
        text = logical_order(text);
    return cells;
}

// Adds a wrapped line to its row, cell by cell, with a line break where the row already has text.
// Both must have been made with the same layout.
void Passes::append_below(Cells& row, const Cells& next) const {
    for (std::size_t c = 0; c < row.texts.size(); ++c) {
        if (next.filled(c)) {
            row.texts[c] += (row.filled(c) ? "\n" : "") + next.texts[c];
            row.covered[c] = false;
            // The room left in a cell is measured from its last line, so the new line's end
            // replaces the old one even when it lies further left.
            if (c < row.ends.size() && c < next.ends.size())
                row.ends[c] = next.ends[c];
        }
    }
    row.bottom = next.bottom;
}

// More than half of the bytes are digits: "1,234" has 4 of 5 and passes, "Q1" has 1 of 2 and does
// not. Empty text is not numeric.
bool Passes::numeric(const std::string& text) const {
    std::size_t digits = 0;
    for (unsigned char c : text)
        digits += std::isdigit(c) != 0;
    return digits * 2 > text.size();
}

bool Passes::figure(const std::string& text) const {
    return numeric(text) || has_number_form(text);
}

bool Passes::only_first(const Cells& cells) const {
    return cells.filled(0) && std::none_of(cells.texts.begin() + 1, cells.texts.end(),
                                           [](const std::string& text) { return !text.empty(); });
}

// A label broken over two lines: the lower part starts with a small letter a to z, and one of the
// two lines holds nothing but the label. So "Cost of" above "goods sold 120" is one row, with its
// figure on the second line.
bool Passes::label_wraps(const Cells& row, const Cells& next) const {
    const bool lower = next.filled(0) && next.texts[0][0] >= 'a' && next.texts[0][0] <= 'z';
    return lower && row.filled(0) && (only_first(next) || only_first(row));
}

// Decides without the help of rules whether a line is the wrapped rest of the row above. Apart
// from wrapped labels, it must leave the first column empty, fill fewer cells than the row, and
// put text only under cells that have some. A numeric cell starts a new row, as numbers do not
// wrap.
bool Passes::continues(const Cells& row, const Cells& next, double size,
                       const std::vector<double>& room_ends) const {
    if (next.note || next.top - row.bottom > settings.continuation_gap * size)
        return false;
    if (label_wraps(row, next))
        return true;
    std::size_t row_filled = 0, next_filled = 0;
    for (std::size_t c = 0; c < row.texts.size(); ++c) {
        row_filled += row.filled(c);
        next_filled += next.filled(c);
        if (next.filled(c) && (!row.filled(c) || numeric(next.texts[c])))
            return false;
    }
    return next_filled > 0 && !next.filled(0) && next_filled < row_filled &&
           !own_row(row, next, size, room_ends);
}

// Tells a row without a label from a wrapped line. Text wraps because the next word did not fit,
// so if the first word would have fitted in one of the cells above, the line was not wrapped. A
// single filled cell is not enough evidence.
bool Passes::own_row(const Cells& row, const Cells& next, double size,
                     const std::vector<double>& room_ends) const {
    const std::size_t columns = row.texts.size();
    if (row.ends.size() != columns || next.first_words.size() != columns ||
        room_ends.size() != columns)
        return false;
    std::size_t filled = 0;
    bool fits = false;
    for (std::size_t c = 0; c < columns; ++c) {
        if (!next.filled(c))
            continue;
        ++filled;
        // At size 10, a cell ending at 50 plus a blank of 2.5 and a first word of 20 comes to
        // 72.5; with room up to 80 the word would have fitted.
        fits =
            fits || row.ends[c] + settings.word_space * size + next.first_words[c] <= room_ends[c];
    }
    return filled >= 2 && fits;
}

// The x up to which each column's text could run: the start of the next column's text, or the
// right end of all text for the last column.
std::vector<double> Passes::room_ends(const Region& region, const Layout& layout) const {
    const std::size_t columns = layout.separators.size() + 1;
    std::vector<double> starts(columns, unbounded);
    double right = -unbounded;
    for (const Line& line : region.lines) {
        for (const Chunk& chunk : chunks_within(line, region)) {
            const std::size_t column = column_of(layout.separators, chunk);
            starts[column] = std::min(starts[column], chunk.x0);
            right = std::max(right, chunk.x1);
        }
    }
    std::vector<double> ends(columns, right);
    // Goes from right to left so that a column without text, whose start is unbounded, hands on
    // the limit of the columns after it.
    for (std::size_t c = columns - 1; c > 0; --c)
        ends[c - 1] = std::min(ends[c], starts[c]);
    return ends;
}

// The left and right ends of the text inside the bounds. Without any chunk the left end comes out
// greater than the right.
std::pair<double, double> Passes::text_extent(const Region& region) const {
    double left = unbounded, right = -unbounded;
    for (const Line& line : region.lines) {
        for (const Chunk& chunk : chunks_within(line, region)) {
            left = std::min(left, chunk.x0);
            right = std::max(right, chunk.x1);
        }
    }
    return {left, right};
}

// The horizontal rules that part rows, or none when they cannot be relied on for it; rows_of then
// goes by the text alone. `lines` must not be empty. The rules come sorted by position, which the
// search for a line's band needs.
std::vector<double> Passes::row_rules(const Region& region, const std::vector<Cells>& lines,
                                      const Rulings& rulings) const {
    std::vector<double> rules;
    const auto [left, right] = text_extent(region);
    const double top = lines.front().top, bottom = lines.back().bottom;
    for (const Rule& rule : rulings.horizontal) {
        // The part of the rule that lies over the text. Rules running on beyond the region do not
        // gain from it, and a rule under a few columns falls short of the 70 percent.
        const double span = std::min(rule.to, right) - std::max(rule.from, left);
        if (rule.at > top && rule.at < bottom && span >= settings.rule_span * (right - left))
            rules.push_back(rule.at);
    }
    // One rule is usually the line under a header and says nothing about the rows below it.
    if (rules.size() < 2)
        return {};
    // Several lines with a label and more, or with figures of their own (a group's label on its
    // first line only), between two rules are rows the rules leave out.
    std::vector<std::size_t> rows_between(rules.size() + 1, 0);
    for (const Cells& line : lines) {
        const auto band =
            std::upper_bound(rules.begin(), rules.end(), (line.top + line.bottom) / 2) -
            rules.begin();
        const auto filled = std::count_if(line.texts.begin(), line.texts.end(),
                                          [](const std::string& text) { return !text.empty(); });
        const auto figures = std::count_if(line.texts.begin(), line.texts.end(),
                                           [&](const std::string& text) { return figure(text); });
        rows_between[static_cast<std::size_t>(band)] +=
            (line.filled(0) && filled >= 2) ||
            static_cast<std::size_t>(figures) >= settings.row_figures;
    }
    // Three such lines in one band show that the rules mark groups, and joining by band would melt
    // those rows into one.
    if (std::any_of(rows_between.begin(), rows_between.end(),
                    [&](std::size_t rows) { return rows >= settings.unruled_lines; }))
        return {};
    return rules;
}

// Turns the lines into rows. With row rules, lines in the same band between two rules are one row;
// without them, `continues` decides line by line. Lines with no text inside the bounds, which
// narrowing a region can leave, are skipped.
std::vector<Cells> Passes::rows_of(const Region& region, const Layout& layout,
                                   const Rulings& rulings) const {
    std::vector<Cells> lines;
    for (const Line& line : region.lines) {
        Cells cells = cells_of(line, region, layout);
        if (std::any_of(cells.texts.begin(), cells.texts.end(),
                        [](const std::string& text) { return !text.empty(); }))
            lines.push_back(std::move(cells));
    }
    std::vector<Cells> rows;
    // row_rules reads the first and the last line, so it must not be called with none.
    if (lines.empty())
        return rows;
    const std::vector<double> rules = row_rules(region, lines, rulings);
    const std::vector<double> rooms = room_ends(region, layout);
    const double size = size_of(region);
    auto band = [&](const Cells& cells) {
        return std::upper_bound(rules.begin(), rules.end(), (cells.top + cells.bottom) / 2) -
               rules.begin();
    };
    for (Cells& line : lines) {
        const bool joins =
            !rows.empty() && (rules.empty() ? continues(rows.back(), line, size, rooms)
                                            : band(rows.back()) == band(line));
        if (joins)
            append_below(rows.back(), line);
        else
            rows.push_back(std::move(line));
    }
    return rows;
}

// Wider than is_bullet_mark: typed marks and empty cells count too, because region_table asks this
// of the whole first column and one real entry there is enough to keep the table.
bool Passes::is_bullet(const std::string& text) const {
    return text.empty() || list_marks().count(text) > 0;
}

// The last step for a region: builds the rows, refuses what is too small or a plain list, and
// writes the cells. Gives no value when the region is refused.
std::optional<FoundTable> Passes::region_table(const Region& region, const Layout& layout,
                                               const Rulings& rulings) const {
    std::vector<Cells> rows = rows_of(region, layout, rulings);
    // Lines of one cell after the last row are what follows the table.
    while (!rows.empty() &&
           std::count_if(rows.back().texts.begin(), rows.back().texts.end(),
                         [](const std::string& text) { return !text.empty(); }) < 2)
        rows.pop_back();
    const std::size_t columns = layout.separators.size() + 1;
    std::vector<bool> used(columns, false);
    for (const Cells& row : rows) {
        for (std::size_t c = 0; c < columns; ++c)
            used[c] = used[c] || row.filled(c);
    }
    // Columns without text in the remaining rows are not written. Two rows need three used
    // columns; three rows pass with two.
    const auto used_columns = std::count(used.begin(), used.end(), true);
    // Two lines of two cells are more often a page header or a form than a table.
    if (rows.size() < 2 || used_columns < 2 || (rows.size() == 2 && used_columns < 3)) {
        record_drop(trace, "region_table", where(region),
                    "fewer than two rows of two columns, or two rows of two columns only");
        return std::nullopt;
    }
    const auto first =
        static_cast<std::size_t>(std::find(used.begin(), used.end(), true) - used.begin());
    if (std::all_of(rows.begin(), rows.end(),
                    [&](const Cells& row) { return is_bullet(row.texts[first]); })) {
        record_drop(trace, "region_table", where(region), "a list: its first column holds bullets");
        return std::nullopt;
    }
    FoundTable found{{}, {unbounded, rows.front().top, -unbounded, rows.back().bottom}};
    for (const Cells& row : rows) {
        Row out;
        for (std::size_t c = 0; c < columns; ++c) {
            // A cell that its neighbour's text reaches over has no value, which sets it apart from
            // a cell that is merely empty and holds an empty string.
            if (used[c] && row.covered[c] && !row.filled(c))
                out.emplace_back(std::nullopt);
            else if (used[c])
                out.emplace_back(row.texts[c]);
        }
        found.table.push_back(std::move(out));
    }
    for (const Line& line : region.lines) {
        for (const Chunk& chunk : chunks_within(line, region)) {
            found.box.left = std::min(found.box.left, chunk.x0);
            found.box.right = std::max(found.box.right, chunk.x1);
        }
    }
    record_pass(trace, "region_table",
                {{"rows", found.table.size()}, {"columns", found.table.front().size()}});
    return found;
}

// Cuts off an outer column of running text by moving the region's bound to the nearest separator.
// One side goes per call, the left one first; the caller must work out the layout again before
// asking for the other. Prose in an inner column is left alone.
bool Passes::trim_prose(Region& region, const Layout& layout) const {
    const auto& words = layout.words_per_cell;
    if (words.size() < 2)
        return false;
    if (words.front() >= settings.prose_words) {
        region.left = layout.separators.front();
        return true;
    }
    if (words.back() >= settings.prose_words) {
        region.right = layout.separators.back();
        return true;
    }
    return false;
}

bool Passes::is_prose(const Layout& layout) const {
    return layout.words_per_cell.size() <= 2 &&
           std::any_of(layout.words_per_cell.begin(), layout.words_per_cell.end(),
                       [&](double words) { return words >= settings.prose_words; });
}

// Removes the lines before the first one with two cells inside the bounds. If there is none, the
// region ends up with no lines, so callers must check before reading the first.
void Passes::trim_start(Region& region) const {
    auto multi = [&](const Line& line) { return chunks_within(line, region).size() >= 2; };
    const auto first = std::find_if(region.lines.begin(), region.lines.end(), multi);
    region.lines.erase(region.lines.begin(), first);
}

// A single chunk of six or more words that lies over at least two separators, or over the only
// one. A long text within its own column is an ordinary cell.
bool Passes::is_running_text(const Line& line, const Region& region, const Layout& layout) const {
    const auto chunks = chunks_within(line, region);
    if (chunks.size() != 1 || static_cast<double>(chunks.front().words) < settings.prose_words)
        return false;
    const auto crossed =
        std::count_if(layout.separators.begin(), layout.separators.end(),
                      [&](double x) { return chunks.front().x0 < x && chunks.front().x1 > x; });
    return crossed >= 2 || (crossed >= 1 && layout.separators.size() == 1);
}

// Searches the lines above and below the running text as regions of their own and leaves that line
// out. Both parts are shorter than the region, so the recursion comes to an end.
bool Passes::split_at_running_text(const Region& region, const Layout& layout,
                                   const Rulings& rulings, std::vector<FoundTable>& out) const {
    const auto text_line =
        std::find_if(region.lines.begin(), region.lines.end(),
                     [&](const Line& line) { return is_running_text(line, region, layout); });
    if (text_line == region.lines.end())
        return false;
    find_in_region({std::vector<Line>(region.lines.begin(), text_line), region.left, region.right},
                   rulings, out);
    find_in_region(
        {std::vector<Line>(text_line + 1, region.lines.end()), region.left, region.right}, rulings,
        out);
    return true;
}

// One chunk whose middle is within a font size of the middle of the table's text. That is how a
// title is set, so attach_heading does not take it for a header.
bool Passes::centred_on_table(const std::vector<Chunk>& chunks, const Region& region,
                              double size) const {
    if (chunks.size() != 1)
        return false;
    const auto [left, right] = text_extent(region);
    return std::abs((chunks.front().x0 + chunks.front().x1) / 2 - (left + right) / 2) <=
           settings.centred_slack * size;
}

// Takes back lines from above the region as header rows. They count when their chunks are short
// and start right of the first separator, that is, over columns other than the label column.
void Passes::attach_heading(Region& region, const Layout& layout) const {
    const double size = size_of(region);
    std::vector<Line> kept;
    // Goes upwards from the line nearest the table and stops at the first that does not fit, so no
    // line is left out between the ones kept. Inserting at the front keeps them in page order.
    for (auto line = region.heading.rbegin(); line != region.heading.rend(); ++line) {
        const auto chunks = chunks_within(*line, region);
        const bool heading = !chunks.empty() && !centred_on_table(chunks, region, size) &&
                             std::all_of(chunks.begin(), chunks.end(), [&](const Chunk& chunk) {
                                 return static_cast<double>(chunk.words) < settings.prose_words &&
                                        chunk.x0 > layout.separators.front();
                             });
        if (!heading)
            break;
        kept.insert(kept.begin(), *line);
    }
    region.lines.insert(region.lines.begin(), kept.begin(), kept.end());
    region.heading.clear();
}

bool Passes::bold(const Line& line) const {
    return std::all_of(line.text->words.begin(), line.text->words.end(),
                       [](const Word& word) { return word.bold; });
}

// A title has fewer cells than the line below and starts in the first column. It must also stand
// out: by running past the first separator, by being more than a tenth larger than the usual size,
// or by being bold while fewer than half the lines are.
bool Passes::is_title(const Line& line, const Line& below, const Region& region,
                      const Layout& layout) const {
    const auto chunks = chunks_within(line, region);
    if (chunks.empty() || chunks.size() >= chunks_within(below, region).size())
        return false;
    const Chunk& first = chunks.front();
    if (column_of(layout.separators, first) != 0)
        return false;
    const bool runs_on = first.x1 - settings.span_margin > layout.separators.front();
    const auto bold_lines = std::count_if(region.lines.begin(), region.lines.end(),
                                          [&](const Line& other) { return bold(other); });
    return runs_on || line.text->size > (1 + settings.heading_size) * size_of(region) ||
           (bold(line) && 2 * static_cast<std::size_t>(bold_lines) < region.lines.size());
}

// Removes one title line per call; find_in_region comes round again for the next. Lines kept from
// above go as well, since what stands over a title is not the table's header. At least two lines
// remain.
bool Passes::drop_title(Region& region, const Layout& layout) const {
    if (region.lines.size() < 3 || !is_title(region.lines[0], region.lines[1], region, layout))
        return false;
    region.lines.erase(region.lines.begin());
    region.heading.clear();
    return true;
}

// The share of a column's chunks that are not mostly digits, 0 for a column without chunks. Near 1
// it is a column of labels, near 0 one of amounts.
double Passes::label_share(const Region& region, const Layout& layout, std::size_t column) const {
    std::size_t labels = 0, cells = 0;
    for (const Line& line : region.lines) {
        for (const Chunk& chunk : chunks_within(line, region)) {
            if (column_of(layout.separators, chunk) != column)
                continue;
            ++cells;
            labels += !numeric(chunk.text);
        }
    }
    return cells > 0 ? static_cast<double>(labels) / static_cast<double>(cells) : 0;
}

// Whether one side of a gutter can stand as a table: three lines of two cells or more, columns of
// its own, and a first column mostly of labels. `layout` must be that of the side, not of the
// whole region.
bool Passes::own_table(const Region& side, const Layout& layout) const {
    const auto multi = std::count_if(side.lines.begin(), side.lines.end(), [&](const Line& line) {
        return chunks_within(line, side).size() >= 2;
    });
    return static_cast<std::size_t>(multi) >= settings.own_table_lines &&
           !layout.separators.empty() && label_share(side, layout, 0) > settings.label_column_share;
}

// The white around x, from the nearest text end on its left to the nearest start on its right,
// over the lines of the region. Text that crosses x makes it 0.
double Passes::gutter_width(const Region& region, double x) const {
    double left = -unbounded, right = unbounded;
    for (const Line& line : region.lines) {
        for (const Chunk& chunk : chunks_within(line, region)) {
            if (chunk.x0 < x && chunk.x1 > x)
                return 0;
            if (chunk.x1 <= x)
                left = std::max(left, chunk.x1);
            else
                right = std::min(right, chunk.x0);
        }
    }
    return right - left;
}

double Passes::widest_inner_gap(const Region& side, const Layout& layout) const {
    double widest = 0;
    for (double x : layout.separators)
        widest = std::max(widest, gutter_width(side, x));
    return widest;
}

// Whether the two sides fill different lines, as tables set independently do. Each side needs a
// line of its own, and such lines must make up a quarter: 2 left and 1 right of 12 lines are
// enough. Both regions must hold the same lines, since those of `left` are read for both.
bool Passes::rows_apart(const Region& left, const Region& right) const {
    std::size_t left_only = 0, right_only = 0, lines = 0;
    for (const Line& line : left.lines) {
        const bool on_left = !chunks_within(line, left).empty();
        const bool on_right = !chunks_within(line, right).empty();
        lines += on_left || on_right;
        left_only += on_left && !on_right;
        right_only += on_right && !on_left;
    }
    return left_only > 0 && right_only > 0 &&
           static_cast<double>(left_only + right_only) >=
               settings.lines_on_one_side * static_cast<double>(lines);
}

// Both sides must pass as tables, and then one sign of a real gutter is needed: rows that do not
// match, a gutter clearly wider than the gaps inside the sides, or amounts ending the left side.
// If the widest inner gap is 20, the gutter needs 30, or just 20 when the left side's last column
// is mostly figures.
bool Passes::parts_tables(const Region& region, double x, double width) const {
    const Region left{region.lines, region.left, x, region.heading};
    const Region right{region.lines, x, region.right, region.heading};
    const Layout left_layout = layout_of(left), right_layout = layout_of(right);
    if (!own_table(left, left_layout) || !own_table(right, right_layout))
        return false;
    const double inner =
        std::max(widest_inner_gap(left, left_layout), widest_inner_gap(right, right_layout));
    const bool amounts_end_left =
        label_share(left, left_layout, left_layout.separators.size()) < settings.label_column_share;
    return rows_apart(left, right) || width >= settings.gutter_ratio * inner ||
           (amounts_end_left && width >= inner);
}

bool Passes::split_side_by_side(const Region& region, const Layout& layout, const Rulings& rulings,
                                std::vector<FoundTable>& out) const {
    // Starts at three font sizes, the least white that counts as a gutter, and rises with each
    // find, so the widest gutter wins.
    double widest = settings.gutter_gap * size_of(region);
    std::optional<double> gutter;
    // Only a gutter with two columns at least on either side.
    for (std::size_t i = 1; i + 1 < layout.separators.size(); ++i) {
        const double x = layout.separators[i];
        const double width = gutter_width(region, x);
        if (width >= widest && parts_tables(region, x, width)) {
            widest = width;
            gutter = x;
        }
    }
    if (!gutter)
        return false;
    // Both parts keep the full set of lines and the lines above; their bounds alone decide which
    // text they see.
    find_in_region({region.lines, region.left, *gutter, region.heading}, rulings, out);
    find_in_region({region.lines, *gutter, region.right, region.heading}, rulings, out);
    return true;
}

// Looks for an x that no rule crosses, with at least two rules on either side, as when two tables
// each have their own lines. Rules a little above and below the text are included, since a table's
// outer rules lie there.
std::optional<double> Passes::rule_gap(const Region& region, const Rulings& rulings) const {
    const double size = size_of(region);
    const double top = region.lines.front().text->top - settings.row_gap * size;
    const double bottom = region.lines.back().text->bottom + settings.row_gap * size;
    std::vector<Rule> rules;
    for (const Rule& rule : rulings.horizontal) {
        if (rule.at >= top && rule.at <= bottom && rule.to > region.left &&
            rule.from < region.right)
            rules.push_back(rule);
    }
    std::sort(rules.begin(), rules.end(),
              [](const Rule& a, const Rule& b) { return a.from < b.from; });
    // With the rules sorted by start, `reach` is the furthest end so far, and a start beyond it
    // opens a gap. Two rules from 50 to 250 and two from 300 to 500 give a gap at the third, and x
    // = 275.
    double reach = -unbounded;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (i >= settings.side_rules && rules.size() - i >= settings.side_rules &&
            rules[i].from > reach)
            return (reach + rules[i].from) / 2;
        reach = std::max(reach, rules[i].to);
    }
    return std::nullopt;
}

bool Passes::split_at_rule_gap(const Region& region, const Rulings& rulings,
                               std::vector<FoundTable>& out) const {
    const std::optional<double> x = rule_gap(region, rulings);
    // The rules alone do not decide: where text crosses the gap, or leaves no white there, the
    // region stays whole.
    if (!x || gutter_width(region, *x) <= 0)
        return false;
    find_in_region({region.lines, region.left, *x, region.heading}, rulings, out);
    find_in_region({region.lines, *x, region.right, region.heading}, rulings, out);
    return true;
}

// Finds the words of a chunk again by their extent. This works because a chunk starts with its
// first word and reaches to the furthest end among its words.
std::vector<Word> Passes::words_of(const Line& line, const Chunk& chunk) const {
    std::vector<Word> words;
    for (const Word& word : line.text->words) {
        if (word.x0 >= chunk.x0 && word.x1 <= chunk.x1)
            words.push_back(word);
    }
    return words;
}

// Finds columns set so close that chunks_of ran them together. The sign is a word right after a
// figure, inside a chunk, that starts at the same x in at least three lines. The positions
// returned lie one point left of those starts.
std::vector<double> Passes::close_column_starts(const Region& region) const {
    std::vector<const Line*> multi;
    for (const Line& line : region.lines) {
        if (chunks_within(line, region).size() >= 2)
            multi.push_back(&line);
    }
    if (multi.size() < 2)
        return {};
    // Words that start inside a chunk right after a figure, by where they start.
    struct Start {
        double x;
        const Line* line;
        bool figure; // the word itself
    };
    std::vector<Start> inner;
    for (const Line* line : multi) {
        for (const Chunk& chunk : chunks_within(*line, region)) {
            const std::vector<Word> words = words_of(*line, chunk);
            for (std::size_t w = 1; w < words.size(); ++w) {
                if (figure(words[w - 1].text))
                    inner.push_back({words[w].x0, line, figure(words[w].text)});
            }
        }
    }
    std::sort(inner.begin(), inner.end(), [](const Start& a, const Start& b) { return a.x < b.x; });
    const double tolerance = settings.aligned_edge;
    // The first line with two cells stands for the header here.
    auto header_starts_at = [&](double x) {
        const auto& words = multi.front()->text->words;
        return std::any_of(words.begin(), words.end(),
                           [&](const Word& word) { return std::abs(word.x0 - x) <= tolerance; });
    };
    std::vector<double> starts;
    for (std::size_t i = 0; i < inner.size();) {
        std::size_t j = i;
        std::set<const Line*> lines;
        bool figures = true;
        // A group reaches one point from its first start and does not creep further. The set
        // counts a line once, however many of its words fall into the group.
        for (; j < inner.size() && inner[j].x - inner[i].x <= tolerance; ++j) {
            lines.insert(inner[j].line);
            figures = figures && inner[j].figure;
        }
        const double x = inner[i].x;
        i = j;
        // Two figures side by side are two cells; a figure and a word only where the header
        // starts a word too ("Lot 1 Cement" is one cell).
        if (lines.size() >= settings.close_column_lines && (figures || header_starts_at(x)))
            starts.push_back(x - tolerance);
    }
    return starts;
}

// Cuts the chunks at the starts found, so that the layout worked out next sees the close columns
// as separate cells. Chunks that no start falls into are kept as they are.
void Passes::split_at_close_columns(Region& region) const {
    const std::vector<double> starts = close_column_starts(region);
    if (starts.empty())
        return;
    for (Line& line : region.lines) {
        std::vector<Chunk> chunks;
        for (const Chunk& chunk : line.chunks) {
            const bool parted = std::any_of(starts.begin(), starts.end(),
                                            [&](double x) { return chunk.x0 < x && chunk.x1 > x; });
            if (!parted) {
                chunks.push_back(chunk);
                continue;
            }
            // Where this chunk's pieces begin in the new list. Its first word always opens a piece
            // and so never joins the chunk before it, and the list is not empty when its last
            // piece is read.
            const std::size_t first = chunks.size();
            for (const Word& word : words_of(line, chunk)) {
                // A word opens a piece when a column start lies between the end of the piece
                // before and the word, so the words within one column stay together.
                const bool column_starts = chunks.size() == first ||
                                           std::any_of(starts.begin(), starts.end(), [&](double x) {
                                               return chunks.back().x1 < x && word.x0 >= x;
                                           });
                if (column_starts) {
                    chunks.push_back({word.x0, word.x1, word.text, 1, word.x1 - word.x0});
                } else {
                    chunks.back().text += " " + word.text;
                    chunks.back().x1 = std::max(chunks.back().x1, word.x1);
                    ++chunks.back().words;
                }
            }
        }
        line.chunks = std::move(chunks);
    }
}

// Works one region down to a table, to several, or to nothing. It takes the region by value,
// because trimming changes its bounds and lines. Splits hand the parts back to this method, and
// once a region is split nothing more is written for the whole of it.
void Passes::find_in_region(Region region, const Rulings& rulings,
                            std::vector<FoundTable>& out) const {
    split_at_close_columns(region);
    // Trimming prose or a title changes the region, so the round starts again with a fresh layout.
    // Four rounds are the limit; a region still being trimmed in the fourth gives no table.
    for (int narrowing = 0; narrowing < 4; ++narrowing) {
        trim_start(region);
        if (region.lines.size() < 2) {
            record_drop(trace, "trim_start", where(region), "fewer than two lines of two cells");
            return;
        }
        const Layout layout = layout_of(region);
        record_pass(trace, "layout_of", {{"columns", layout.separators.size() + 1}});
        if (layout.separators.empty()) {
            record_drop(trace, "layout_of", where(region), "no white gap its rows share");
            return;
        }
        if (trim_prose(region, layout)) {
            record_drop(trace, "trim_prose", "a column", "running text beside the table");
            continue;
        }
        if (drop_title(region, layout)) {
            record_drop(trace, "drop_title", "its first line", "the table's title");
            continue;
        }
        // The splits come after the trimming, so prose at the side is not weighed as a table, and
        // before the rows are built, which would otherwise mix the lines of two tables. A gap in
        // the rules is tried before the white alone.
        if (split_at_rule_gap(region, rulings, out)) {
            record_pass(trace, "split_at_rule_gap");
            return;
        }
        if (split_side_by_side(region, layout, rulings, out)) {
            record_pass(trace, "split_side_by_side");
            return;
        }
        if (is_prose(layout)) {
            record_drop(trace, "is_prose", where(region), "two columns of running text");
            return;
        }
        if (split_at_running_text(region, layout, rulings, out)) {
            record_pass(trace, "split_at_running_text");
            return;
        }
        // Added last, when the columns are settled: the header lines are then laid out by the
        // separators of the lines below and do not shift them.
        attach_heading(region, layout);
        record_pass(trace, "attach_heading", {{"lines", region.lines.size()}});
        if (auto found = region_table(region, layout, rulings))
            out.push_back(std::move(*found));
        return;
    }
}

std::string Passes::where(const Region& region) const {
    // Trimming may leave a region no line at all.
    if (region.lines.empty())
        return "no lines";
    const TextLine& first = *region.lines.front().text;
    return "the " + std::to_string(region.lines.size()) + " lines from (" +
           std::to_string(static_cast<int>(std::max(first.x0, region.left))) + ", " +
           std::to_string(static_cast<int>(first.top)) + ")";
}

bool Passes::rule_between(const TextLine& above, const TextLine& below,
                          const Rulings& rulings) const {
    const double left = std::max(above.x0, below.x0), right = std::min(above.x1, below.x1);
    return std::any_of(rulings.horizontal.begin(), rulings.horizontal.end(), [&](const Rule& rule) {
        return rule.at > above.bottom && rule.at < below.top && rule.from <= left &&
               rule.to >= right;
    });
}

// At size 10, white up to 20 points never parts two lines and white above 50 always does. In
// between, a rule that runs across the shared width of both lines holds them together.
bool Passes::too_far_apart(const TextLine& above, const TextLine& below,
                           const Rulings& rulings) const {
    const double gap = below.top - above.bottom;
    const double size = std::max(above.size, below.size);
    if (gap <= settings.row_gap * size)
        return false;
    return gap > settings.ruled_row_gap * size || !rule_between(above, below, rulings);
}

// Keeps rows that are set wide apart in one region. The step from the last line to line i must
// match the step before it or the one after it: tops at 100, 140 and 180 share a step of 40. Lines
// of one cell do not count, as paragraphs can be evenly spaced too.
bool Passes::evenly_spaced(const Region& region, const std::vector<Line>& lines,
                           std::size_t i) const {
    const TextLine& last = *region.lines.back().text;
    const TextLine& line = *lines[i].text;
    const double size = std::max(last.size, line.size);
    if (region.lines.back().chunks.size() < 2 || lines[i].chunks.size() < 2)
        return false;
    const double step = line.top - last.top;
    auto same_step = [&](const Line& above, const Line& below) {
        return above.chunks.size() >= 2 && below.chunks.size() >= 2 &&
               std::abs(below.text->top - above.text->top - step) <= settings.same_line * size;
    };
    const std::size_t count = region.lines.size();
    return (count >= 2 && same_step(region.lines[count - 2], region.lines.back())) ||
           (i + 1 < lines.size() && same_step(lines[i], lines[i + 1]));
}

// Up to two one-cell lines directly above a region, in page order. They are not yet part of the
// table; attach_heading or drop_title decides about them later.
std::vector<Line> Passes::heading_lines(const std::vector<Line>& above, const Line& first) const {
    std::vector<Line> heading;
    const TextLine* below = first.text;
    for (auto line = above.rbegin(); line != above.rend() && heading.size() < 2; ++line) {
        if (below->top - line->text->bottom > settings.heading_gap * below->size)
            break;
        heading.insert(heading.begin(), *line);
        below = line->text;
    }
    return heading;
}

// A one-cell line close under the last one and set in from the first column is the rest of a
// wrapped cell, so candidate_regions does not count it as a lone line.
bool Passes::wraps_on(const Region& region, const Line& line) const {
    if (region.lines.empty() || line.chunks.size() != 1)
        return false;
    const TextLine& previous = *region.lines.back().text;
    return line.text->top - previous.bottom <= settings.continuation_gap * line.text->size &&
           line.chunks.front().x0 > region.first_column + settings.wrap_indent * line.text->size;
}

// Groups the lines, top to bottom, into stretches that may hold a table. A region opens at a line
// with two cells and closes at wide white or after too many lone lines. Every line must hold at
// least one chunk.
std::vector<Region> Passes::candidate_regions(const std::vector<Line>& lines,
                                              const Rulings& rulings) const {
    std::vector<Region> regions;
    Region current{{}, -unbounded, unbounded};
    std::vector<Line> above; // one-cell lines since the last region
    int lone = 0;
    auto close_region = [&] {
        if (!current.lines.empty())
            regions.push_back(std::move(current));
        // The old region has been moved from, so a fresh one takes its place. The lines collected
        // above go too, or they could be taken as the heading of a later region.
        current = Region{{}, -unbounded, unbounded};
        lone = 0;
        above.clear();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const bool multi = line.chunks.size() >= 2;
        if (!current.lines.empty()) {
            if (too_far_apart(*current.lines.back().text, *line.text, rulings) &&
                !evenly_spaced(current, lines, i))
                close_region();
        }
        if (current.lines.empty() && !multi) {
            above.push_back(line);
            continue;
        }
        if (current.lines.empty())
            current.heading = heading_lines(above, line);
        lone = multi || wraps_on(current, line) ? 0 : lone + 1;
        // Three lone lines in a row stay in the region; the fourth closes it and is itself left
        // out. The three kept may trail after the table, and region_table takes one-cell rows off
        // the end.
        if (lone > settings.lone_lines) {
            close_region();
            continue;
        }
        current.first_column = std::min(current.first_column, line.chunks.front().x0);
        current.lines.push_back(line);
    }
    close_region();
    return regions;
}

// The lower region must start two line steps below the last line, that is, with one line left
// blank. Lines at 100 and 112 have a step of 12, so the next should be at 136, give or take 0.4 of
// the font size. One line alone shows no step.
bool Passes::one_blank_line_apart(const Region& above, const Region& below) const {
    const std::size_t count = above.lines.size();
    if (count < 2)
        return false;
    const TextLine& last = *above.lines.back().text;
    const double step = last.top - above.lines[count - 2].text->top;
    const TextLine& next =
        below.heading.empty() ? *below.lines.front().text : *below.heading.front().text;
    return std::abs(next.top - last.top - 2 * step) <= settings.same_line * last.size;
}

// Puts the sections of one table, parted by a blank line, together again. They join only if both
// have the same number of separators and the joined lines still do; otherwise the white of one is
// crossed by text of the other.
std::vector<Region> Passes::joined_sections(std::vector<Region> regions) const {
    std::vector<Region> out;
    for (Region& region : regions) {
        if (!out.empty() && one_blank_line_apart(out.back(), region)) {
            // Tried on a copy, so that the section above is unchanged if the columns do not agree.
            // After a join the result is the last region, to which the next section may be joined
            // in turn.
            Region joined = out.back();
            // The lower section's heading lines become ordinary lines in the middle of the table,
            // or their text would be lost.
            joined.lines.insert(joined.lines.end(), region.heading.begin(), region.heading.end());
            joined.lines.insert(joined.lines.end(), region.lines.begin(), region.lines.end());
            joined.first_column = std::min(joined.first_column, region.first_column);
            const std::size_t columns = column_separators(joined).size();
            if (columns > 0 && columns == column_separators(out.back()).size() &&
                columns == column_separators(region).size()) {
                out.back() = std::move(joined);
                continue;
            }
        }
        out.push_back(std::move(region));
    }
    return out;
}

// Runs the passes over the text of one direction. The usual blank is measured over all the text
// before it is parted, so a short column of the page does not have to supply its own.
std::vector<FoundTable> Passes::tables(const std::vector<TextLine>& text,
                                       const Rulings& rulings) const {
    const double space = usual_space(text);
    const std::vector<std::vector<TextLine>> columns = page_columns(text, settings);
    record_pass(trace, "page_columns", {{"columns", columns.size()}});
    std::vector<FoundTable> tables;
    for (const std::vector<TextLine>& column : columns) {
        std::vector<Line> lines;
        // The line keeps a pointer into `columns`, which must stay unchanged until the last region
        // has been searched.
        for (const TextLine& line : column)
            lines.push_back({&line, chunks_of(line, space)});
        const std::vector<Region> candidates = candidate_regions(lines, rulings);
        record_pass(trace, "candidate_regions", {{"regions", candidates.size()}});
        std::vector<Region> regions = joined_sections(candidates);
        record_pass(trace, "joined_sections", {{"regions", regions.size()}});
        for (Region& region : regions)
            find_in_region(std::move(region), rulings, tables);
    }
    return tables;
}

} // namespace stream

// The way in for callers: sets up the passes with the settings and the trace for this one search.
std::vector<FoundTable> stream_tables(const std::vector<TextLine>& lines, const Rulings& rulings,
                                      const Settings& settings, Trace* trace) {
    return stream::Passes{settings, trace}.tables(lines, rulings);
}

} // namespace tables::engine
