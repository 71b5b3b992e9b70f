/*
 * Finds tables drawn with ruling lines. connected_rules groups crossing rules into components;
 * component_table makes each a Grid of line positions with two border matrices, picks the glyphs
 * within and turns sideways tables upright. ruled_table then refines the grid by its text where
 * rules are missing, merges positions with no border between them into cells, and rejects results
 * unlike a table. The refining passes return a changed grid, so BandLines made for one grid fit
 * only grids with the same rows. The passes share the settings and a trace of what was done or
 * dropped.
 */
#include "tables/engine/lattice.h"
#include "tables/engine/lattice_passes.h"
#include "tables/engine/turn.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

namespace tables::engine {

namespace lattice {

namespace {

std::size_t cell_count(const Table& table) {
    std::size_t cells = 0;
    for (const Row& row : table)
        cells += static_cast<std::size_t>(std::count_if(
            row.begin(), row.end(), [](const Cell& cell) { return cell.has_value(); }));
    return cells;
}

// A figure: mostly digits ("1,204", "102.6"; "FY2013" is not).
bool amount(const std::string& text) {
    const auto digits = std::count_if(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
    return 2 * static_cast<std::size_t>(digits) > text.size();
}

} // namespace

// For a horizontal rule, at is a y and from..to a range of x; for a vertical one it is the
// reverse. The slack at both ends of each rule connects rules that stop just short of each other
// and would otherwise fall into separate components.
bool Passes::crosses(const Rule& horizontal, const Rule& vertical) const {
    return vertical.at >= horizontal.from - settings.crossing_slack &&
           vertical.at <= horizontal.to + settings.crossing_slack &&
           horizontal.at >= vertical.from - settings.crossing_slack &&
           horizontal.at <= vertical.to + settings.crossing_slack;
}

// Union-find over all rules: horizontal rule h is element h and vertical rule v is element
// hs.size() + v, so with 3 horizontal rules the first vertical one is element 3. A group with
// rules of one direction only, such as a lone underline, encloses no cells and is left out.
std::vector<Component> Passes::connected_rules(const Rulings& rulings) const {
    const auto& hs = rulings.horizontal;
    const auto& vs = rulings.vertical;
    // Every pair is tested below, so the product bounds the work; rulings above the limit give no
    // components at all.
    if (hs.size() * vs.size() > settings.max_crossings)
        return {};
    UnionFind sets(hs.size() + vs.size());
    for (std::size_t h = 0; h < hs.size(); ++h) {
        for (std::size_t v = 0; v < vs.size(); ++v) {
            if (crosses(hs[h], vs[v]))
                sets.unite(h, hs.size() + v);
        }
    }
    std::map<std::size_t, Component> components;
    for (std::size_t h = 0; h < hs.size(); ++h)
        components[sets.find(h)].horizontal.push_back(hs[h]);
    for (std::size_t v = 0; v < vs.size(); ++v)
        components[sets.find(hs.size() + v)].vertical.push_back(vs[v]);
    std::vector<Component> out;
    for (auto& [root, component] : components) {
        if (!component.horizontal.empty() && !component.vertical.empty())
            out.push_back(std::move(component));
    }
    return out;
}

// Each position is compared with the last one kept, not with its neighbour, so a long run of close
// positions does not collapse into one: with a tolerance of 2, the positions 10, 11.5 and 13 give
// 10 and 13.
std::vector<double> Passes::distinct(std::vector<double> positions) const {
    std::sort(positions.begin(), positions.end());
    std::vector<double> out;
    for (double p : positions) {
        if (out.empty() || p - out.back() > settings.same_position)
            out.push_back(p);
    }
    return out;
}

// The share of from..to covered by the rules lying at this position, their pieces added up: over 0
// to 100, rules from 0 to 40 and from 60 to 100 give 0.8. The floor of 1e-6 keeps a stretch
// without length from dividing by zero.
double Passes::coverage(const std::vector<Rule>& rules, double at, double from, double to) const {
    double total = 0;
    for (const Rule& rule : rules) {
        if (std::abs(rule.at - at) <= settings.same_position)
            total += std::max(0.0, std::min(rule.to, to) - std::max(rule.from, from));
    }
    return total / std::max(to - from, 1e-6);
}

std::size_t Passes::position_of(const std::vector<double>& lines, double p) const {
    const auto it = std::upper_bound(lines.begin(), lines.end(), p);
    const auto index = static_cast<std::size_t>(it - lines.begin());
    return std::clamp<std::size_t>(index, 1, lines.size() - 1) - 1;
}

// Vertical rules give the column lines and, by their ends, the top and bottom; horizontal rules
// give the row lines and, by their ends, the left and right. Where an outer frame is drawn,
// distinct merges these extremes with its rules, so they add no extra row or column.
Grid Passes::make_grid(const Component& component) const {
    Grid grid;
    std::vector<double> xs, ys;
    double left = unbounded, right = -unbounded, top = unbounded, bottom = -unbounded;
    for (const Rule& rule : component.vertical) {
        xs.push_back(rule.at);
        top = std::min(top, rule.from);
        bottom = std::max(bottom, rule.to);
    }
    for (const Rule& rule : component.horizontal) {
        ys.push_back(rule.at);
        left = std::min(left, rule.from);
        right = std::max(right, rule.to);
    }
    // A missing outer frame: the table ends where its rules end.
    xs.push_back(left);
    xs.push_back(right);
    ys.push_back(top);
    ys.push_back(bottom);
    grid.xs = distinct(xs);
    grid.ys = distinct(ys);
    // With no interval in one direction the grid goes back without border matrices, so a caller
    // has to check its size before reading them.
    if (grid.xs.size() < 2 || grid.ys.size() < 2)
        return grid;
    // Both matrices start closed because the loops below test inner lines only: the right edge of
    // the last column and the bottom of the last row stay borders even without a rule.
    grid.border_right.assign(grid.rows(), std::vector<bool>(grid.columns(), true));
    grid.border_below.assign(grid.rows(), std::vector<bool>(grid.columns(), true));
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        for (std::size_t c = 0; c + 1 < grid.columns(); ++c)
            grid.border_right[r][c] = coverage(component.vertical, grid.xs[c + 1], grid.ys[r],
                                               grid.ys[r + 1]) >= settings.border_cover;
    }
    for (std::size_t r = 0; r + 1 < grid.rows(); ++r) {
        for (std::size_t c = 0; c < grid.columns(); ++c)
            grid.border_below[r][c] = coverage(component.horizontal, grid.ys[r + 1], grid.xs[c],
                                               grid.xs[c + 1]) >= settings.border_cover;
    }
    return grid;
}

// Judged by the glyph's centre, strictly between the outer lines, so a glyph that pokes over the
// frame still belongs to the table.
bool Passes::inside(const Glyph& glyph, const Grid& grid) const {
    const double cx = (glyph.x0 + glyph.x1) / 2, cy = (glyph.top + glyph.bottom) / 2;
    return cx > grid.xs.front() && cx < grid.xs.back() && cy > grid.ys.front() &&
           cy < grid.ys.back();
}

// Compares the words that a closed border runs through with all words, a word counting once
// however many borders cut it. The margin forgives a word that barely reaches over a line, and a
// grid without upright words fails. If cut_words were 0.1, 30 words would allow 3 cut ones.
bool Passes::fits_text(const Grid& grid, const std::vector<const Glyph*>& glyphs) const {
    std::vector<const Glyph*> upright;
    for (const Glyph* glyph : glyphs) {
        if (glyph->rotation == 0)
            upright.push_back(glyph);
    }
    std::size_t words = 0, cut = 0;
    for (const TextLine& line : text_lines(upright, settings)) {
        const std::size_t row = position_of(grid.ys, (line.top + line.bottom) / 2);
        for (const Word& word : line.words) {
            ++words;
            for (std::size_t c = 0; c + 1 < grid.columns(); ++c) {
                const double x = grid.xs[c + 1];
                if (grid.border_right[row][c] && word.x0 < x - settings.cut_margin &&
                    word.x1 > x + settings.cut_margin) {
                    ++cut;
                    break;
                }
            }
        }
    }
    return words > 0 && static_cast<double>(cut) <= settings.cut_words * static_cast<double>(words);
}

// Numbers the cells of row r by counting closed borders from the left, so that grid columns merged
// into one cell share a number: borders closed, open, closed, closed give 0, 1, 1, 2.
std::vector<std::size_t> Passes::cell_of_column(const Grid& grid, std::size_t r) const {
    std::vector<std::size_t> cell(grid.columns(), 0);
    for (std::size_t c = 1; c < grid.columns(); ++c)
        cell[c] = cell[c - 1] + (grid.border_right[r][c - 1] ? 1 : 0);
    return cell;
}

// Finds where to cut a band that holds several printed rows with no rule between them, each cut
// halfway between two text lines. A line opens a row when it has words in the first cell and in at
// least one more; other lines stay with the row above. Lines filling the cells {0,1}, {1}, {0,1}
// get one cut, above the third, provided unruled_lines is at most 2.
std::vector<double> Passes::unruled_row_starts(const Grid& grid, std::size_t r,
                                               const std::vector<TextLine>& lines) const {
    // A cell that reaches into the band above or below must not be cut, so the band needs closed
    // borders along its full width on both sides; the table's own edges count as closed.
    const bool whole_cells =
        (r == 0 || std::all_of(grid.border_below[r - 1].begin(), grid.border_below[r - 1].end(),
                               [](bool border) { return border; })) &&
        (r + 1 == grid.rows() ||
         std::all_of(grid.border_below[r].begin(), grid.border_below[r].end(),
                     [](bool border) { return border; }));
    if (!whole_cells)
        return {};
    const std::vector<std::size_t> cell = cell_of_column(grid, r);
    std::vector<std::set<std::size_t>> line_cells;
    std::vector<double> starts;
    bool amounts_on_every_line = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::set<std::size_t> cells;
        for (const Word& word : lines[i].words)
            cells.insert(cell[position_of(grid.xs, (word.x0 + word.x1) / 2)]);
        line_cells.push_back(cells);
        amounts_on_every_line = amounts_on_every_line &&
                                std::any_of(lines[i].words.begin(), lines[i].words.end(),
                                            [](const Word& word) { return amount(word.text); });
        if (cells.size() >= 2 && *cells.begin() == 0 && i > 0)
            starts.push_back((lines[i - 1].bottom + lines[i].top) / 2);
    }
    // Below the header, a box whose lines each fill the same cells and each hold an amount
    // holds rows that line up (a rule around every few rows, the group's label on its first
    // line only); wrapped text leaves some cells a line short, or holds words only.
    if (r > 0 && amounts_on_every_line && rows_under_one_label(line_cells)) {
        starts.clear();
        for (std::size_t i = 1; i < lines.size(); ++i)
            starts.push_back((lines[i - 1].bottom + lines[i].top) / 2);
        return starts;
    }
    // The first line counts here although it adds no cut, so the threshold is on rows and not on
    // cuts.
    const auto row_lines = std::count_if(line_cells.begin(), line_cells.end(), [](const auto& c) {
        return c.size() >= 2 && *c.begin() == 0;
    });
    if (static_cast<std::size_t>(row_lines) < settings.unruled_lines)
        return {};
    return starts;
}

// The lines after the first must all fill the same two or more cells. The first must fill these
// too and may have extra cells only to their left, where the label stands: {0,1,2}, {1,2}, {1,2}
// passes, while {0,1,2}, {0,1} fails because cell 2 lies to the right of the repeated ones.
bool Passes::rows_under_one_label(const std::vector<std::set<std::size_t>>& line_cells) const {
    if (line_cells.size() < 2)
        return false;
    const std::set<std::size_t>& row = line_cells.back();
    if (row.size() < 2 || std::any_of(line_cells.begin() + 1, line_cells.end(),
                                      [&](const auto& cells) { return cells != row; }))
        return false;
    const auto& first = line_cells.front();
    return std::includes(first.begin(), first.end(), row.begin(), row.end()) &&
           std::all_of(first.begin(), first.end(),
                       [&](std::size_t c) { return row.count(c) > 0 || c < *row.begin(); });
}

// lines must have been made for the rows of this very grid, as lines[r] is read by row number.
// Each cut adds a row with the band's column borders and a closed bottom; the last piece keeps the
// band's own bottom borders.
Grid Passes::with_unruled_rows(const Grid& grid, const BandLines& lines) const {
    Grid out{grid.xs, {grid.ys.front()}, {}, {}};
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        for (double y : unruled_row_starts(grid, r, lines[r])) {
            out.ys.push_back(y);
            out.border_right.push_back(grid.border_right[r]);
            out.border_below.push_back(std::vector<bool>(grid.columns(), true));
        }
        out.ys.push_back(grid.ys[r + 1]);
        out.border_right.push_back(grid.border_right[r]);
        out.border_below.push_back(grid.border_below[r]);
    }
    return out;
}

// True when column c is not merged with a column beside it in row r, the table's edges counting as
// borders. It says nothing about merging up or down.
bool Passes::own_cell(const Grid& grid, std::size_t r, std::size_t c) const {
    return (c == 0 || grid.border_right[r][c - 1]) &&
           (c + 1 == grid.columns() || grid.border_right[r][c]);
}

// Joins words into runs of text, so that only gaps wide for the line's size remain between them.
// If unruled_column_gap were 1.5, then at size 10 words 12 apart would join and words 15 apart
// would not.
std::vector<std::pair<double, double>> Passes::stretches(const TextLine& line) const {
    std::vector<std::pair<double, double>> out;
    for (const Word& word : line.words) {
        if (!out.empty() && word.x0 - out.back().second < settings.unruled_column_gap * line.size)
            out.back().second = std::max(out.back().second, word.x1);
        else
            out.emplace_back(word.x0, word.x1);
    }
    return out;
}

// Looks for vertical channels free of text in column c. The stretches of all lines, sorted by left
// end, are swept while reach holds the furthest right end so far; a stretch that starts beyond
// reach leaves a gap, whose middle is a candidate. One line with 0 to 20 and 50 to 70 and another
// with 0 to 30 and 55 to 70 leave 30 to 50 free, which gives 40.
std::vector<double> Passes::unruled_column_starts(const Grid& grid, std::size_t c,
                                                  const std::vector<const Glyph*>& glyphs) const {
    std::vector<const Glyph*> column;
    for (const Glyph* glyph : glyphs) {
        const double cx = (glyph->x0 + glyph->x1) / 2;
        const std::size_t r = position_of(grid.ys, (glyph->top + glyph->bottom) / 2);
        // Rows where the column is merged with a neighbour are left out, since a heading that
        // spans both could fill the gap.
        if (glyph->rotation == 0 && position_of(grid.xs, cx) == c && own_cell(grid, r, c))
            column.push_back(glyph);
    }
    std::vector<std::pair<double, double>> texts;
    std::vector<std::vector<std::pair<double, double>>> lines;
    for (const TextLine& line : text_lines(column, settings)) {
        lines.push_back(stretches(line));
        texts.insert(texts.end(), lines.back().begin(), lines.back().end());
    }
    std::sort(texts.begin(), texts.end());
    std::vector<double> starts;
    double reach = texts.empty() ? 0 : texts.front().second;
    for (std::size_t i = 1; i < texts.size(); ++i) {
        if (texts[i].first > reach) {
            const double x = (reach + texts[i].first) / 2;
            // Enough lines must have text on both sides of the gap; otherwise one line with a wide
            // space could split the column.
            const auto both_sides = std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
                return l.front().first < x && l.back().second > x;
            });
            if (static_cast<std::size_t>(both_sides) >= settings.unruled_lines)
                starts.push_back(x);
        }
        reach = std::max(reach, texts[i].second);
    }
    return starts;
}

// Counts the lines with text on both sides of x, but gives 0 as soon as a stretch of any line runs
// across x: one crossing line vetoes the border.
std::size_t Passes::lines_apart_at(const std::vector<std::vector<std::pair<double, double>>>& lines,
                                   double x) const {
    std::size_t apart = 0;
    for (const auto& line : lines) {
        for (const auto& [from, to] : line) {
            if (from < x && to > x)
                return 0;
        }
        apart += line.front().first < x && line.back().second > x;
    }
    return apart;
}

// Gives an entry for each grid row, also for one without upright text, so that the passes can look
// up lines by row number.
BandLines Passes::band_lines(const Grid& grid, const std::vector<const Glyph*>& glyphs) const {
    std::vector<std::vector<const Glyph*>> bands(grid.rows());
    for (const Glyph* glyph : glyphs) {
        if (glyph->rotation == 0)
            bands[position_of(grid.ys, (glyph->top + glyph->bottom) / 2)].push_back(glyph);
    }
    BandLines lines;
    for (const auto& band : bands)
        lines.push_back(text_lines(band, settings));
    return lines;
}

bool Passes::fully_ruled(const Grid& grid, std::size_t r) const {
    return std::all_of(grid.border_right[r].begin(), grid.border_right[r].end(),
                       [](bool border) { return border; });
}

// A column line known from elsewhere in the table may have no rule in this band; it is closed here
// when no text of the band crosses it and enough lines have text on both sides. Rows and line
// positions do not change, so the same band_lines still fit the result.
Grid Passes::with_reopened_columns(Grid grid, const BandLines& band_lines) const {
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        if (fully_ruled(grid, r))
            continue;
        std::vector<std::vector<std::pair<double, double>>> lines;
        for (const TextLine& line : band_lines[r])
            lines.push_back(stretches(line));
        for (std::size_t c = 0; c + 1 < grid.columns(); ++c) {
            if (!grid.border_right[r][c] &&
                lines_apart_at(lines, grid.xs[c + 1]) >= settings.unruled_lines)
                grid.border_right[r][c] = true;
        }
    }
    return grid;
}

// Gives the number of lines at the top of band r that form a header over several columns: the
// smallest i for which some open column line is crossed by all of the first i lines and has text
// on both sides, with none across it, in all lines after them. With the column line at 100, a line
// from 60 to 140 above lines of 40 to 80 and 110 to 150 gives 1.
std::optional<std::size_t> Passes::group_header_end(
    const Grid& grid, std::size_t r,
    const std::vector<std::vector<std::pair<double, double>>>& stretched) const {
    auto crosses_at = [](const std::vector<std::pair<double, double>>& line, double x) {
        return std::any_of(line.begin(), line.end(), [&](const auto& stretch) {
            return stretch.first < x && stretch.second > x;
        });
    };
    for (std::size_t i = 1; i < stretched.size(); ++i) {
        const std::vector<std::vector<std::pair<double, double>>> below(stretched.begin() + i,
                                                                        stretched.end());
        for (std::size_t c = 0; c + 1 < grid.columns(); ++c) {
            const double x = grid.xs[c + 1];
            if (!grid.border_right[r][c] &&
                std::all_of(stretched.begin(), stretched.begin() + i,
                            [&](const auto& line) { return crosses_at(line, x); }) &&
                lines_apart_at(below, x) == below.size())
                return i;
        }
    }
    return std::nullopt;
}

// Cuts a band in two below such a header. The upper part keeps the band's borders, so the header
// stays one cell; the lower part also gets a border at each column line that its text leaves free
// with at least one line on both sides. Without the cut, the header's text would veto those
// borders in with_reopened_columns.
Grid Passes::with_group_headers_parted(const Grid& grid, const BandLines& band_lines) const {
    Grid out{grid.xs, {grid.ys.front()}, {}, {}};
    for (std::size_t r = 0; r < grid.rows(); ++r) {
        std::vector<bool> border_right = grid.border_right[r];
        // A fully ruled band has no open border to examine; without lines, group_header_end finds
        // nothing and the band is copied as it is.
        const std::vector<TextLine> lines =
            fully_ruled(grid, r) ? std::vector<TextLine>() : band_lines[r];
        std::vector<std::vector<std::pair<double, double>>> stretched;
        for (const TextLine& line : lines)
            stretched.push_back(stretches(line));
        if (const auto end = group_header_end(grid, r, stretched)) {
            out.ys.push_back((lines[*end - 1].bottom + lines[*end].top) / 2);
            out.border_right.push_back(border_right);
            out.border_below.push_back(std::vector<bool>(grid.columns(), true));
            const std::vector<std::vector<std::pair<double, double>>> below(
                stretched.begin() + static_cast<std::ptrdiff_t>(*end), stretched.end());
            for (std::size_t c = 0; c + 1 < grid.columns(); ++c)
                border_right[c] = border_right[c] || lines_apart_at(below, grid.xs[c + 1]) > 0;
        }
        out.ys.push_back(grid.ys[r + 1]);
        out.border_right.push_back(border_right);
        out.border_below.push_back(grid.border_below[r]);
    }
    return out;
}

// Rebuilds the columns from left to right. The entries for a new line are pushed before those of
// the column's old right edge, which keeps xs sorted and both matrices in step with it.
Grid Passes::with_unruled_columns(const Grid& grid, const std::vector<const Glyph*>& glyphs) const {
    Grid out{{grid.xs.front()},
             grid.ys,
             std::vector<std::vector<bool>>(grid.rows()),
             std::vector<std::vector<bool>>(grid.rows())};
    for (std::size_t c = 0; c < grid.columns(); ++c) {
        for (double x : unruled_column_starts(grid, c, glyphs)) {
            out.xs.push_back(x);
            for (std::size_t r = 0; r < grid.rows(); ++r) {
                // Only rows where column c is a cell of its own get the new border. Elsewhere it
                // stays open, so a cell that spanned the column now spans both halves.
                out.border_right[r].push_back(own_cell(grid, r, c));
                out.border_below[r].push_back(grid.border_below[r][c]);
            }
        }
        out.xs.push_back(grid.xs[c + 1]);
        for (std::size_t r = 0; r < grid.rows(); ++r) {
            out.border_right[r].push_back(grid.border_right[r][c]);
            out.border_below[r].push_back(grid.border_below[r][c]);
        }
    }
    return out;
}

// Numbers the positions row by row, r * columns + c, and unites them across every open border. A
// merged cell's text goes to its smallest number and the other positions it covers stay null,
// while a cell without glyphs becomes an empty string. With 3 columns, number 4 is row 1, column
// 1.
std::optional<FoundTable> Passes::grid_table(const Grid& grid,
                                             const std::vector<const Glyph*>& glyphs) const {
    const std::size_t rows = grid.rows(), columns = grid.columns();
    UnionFind cells(rows * columns);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            if (c + 1 < columns && !grid.border_right[r][c])
                cells.unite(r * columns + c, r * columns + c + 1);
            if (r + 1 < rows && !grid.border_below[r][c])
                cells.unite(r * columns + c, (r + 1) * columns + c);
        }
    }
    // Every merged cell is named by its top-left grid position.
    std::vector<std::size_t> anchor(rows * columns, rows * columns);
    for (std::size_t i = 0; i < rows * columns; ++i) {
        std::size_t& a = anchor[cells.find(i)];
        a = std::min(a, i);
    }
    std::map<std::size_t, std::vector<const Glyph*>> contents;
    for (const Glyph* glyph : glyphs) {
        const std::size_t r = position_of(grid.ys, (glyph->top + glyph->bottom) / 2);
        const std::size_t c = position_of(grid.xs, (glyph->x0 + glyph->x1) / 2);
        contents[anchor[cells.find(r * columns + c)]].push_back(glyph);
    }
    Table table(rows, Row(columns));
    for (std::size_t i = 0; i < rows * columns; ++i) {
        if (anchor[cells.find(i)] != i)
            continue;
        const auto found = contents.find(i);
        table[i / columns][i % columns] =
            found == contents.end() ? std::string() : cell_text(found->second, settings);
    }
    return FoundTable{
        std::move(table), {grid.xs.front(), grid.ys.front(), grid.xs.back(), grid.ys.back()}, true};
}

// Counts positions that are not null as cells. At least two rows must hold cells, some row must
// hold two, and the rows that are a single filled cell starting in the first column must be fewer
// than half: of 5 rows, 2 such rows pass (4 < 5) and 3 fail (6).
bool Passes::distinct_positions(const Table& table) const {
    std::size_t rows_with_cells = 0, whole_rows = 0;
    std::size_t widest = 0;
    for (const Row& row : table) {
        const auto cells = static_cast<std::size_t>(std::count_if(
            row.begin(), row.end(), [](const Cell& cell) { return cell.has_value(); }));
        rows_with_cells += cells > 0;
        whole_rows += cells == 1 && row.front().has_value() && !row.front()->empty();
        widest = std::max(widest, cells);
    }
    return rows_with_cells >= 2 && widest >= 2 && 2 * whole_rows < rows_with_cells;
}

// Null positions stay out of the total, so a merged cell counts once and its covered positions do
// not pass for blanks.
bool Passes::filled_enough(const Table& table) const {
    std::size_t cells = 0, written = 0;
    for (const Row& row : table)
        for (const Cell& cell : row) {
            cells += cell.has_value();
            written += cell.has_value() && !cell->empty();
        }
    return static_cast<double>(written) >= settings.least_filled_cells * static_cast<double>(cells);
}

// Each rule becomes a segment so that it can be turned as the glyphs are. A quarter turn makes a
// horizontal rule vertical, so the direction is read anew from the turned segment.
Component Passes::turned(const Component& component, int rotation) const {
    std::vector<platform::page_content::Segment> segments;
    for (const Rule& rule : component.horizontal)
        segments.push_back({rule.from, rule.at, rule.to, rule.at});
    for (const Rule& rule : component.vertical)
        segments.push_back({rule.at, rule.from, rule.at, rule.to});
    Component out;
    for (const auto& segment : segments) {
        const auto turned = upright(segment, rotation);
        if (turned.horizontal())
            out.horizontal.push_back({turned.y0, turned.x0, turned.x1});
        else
            out.vertical.push_back({turned.x0, turned.y0, turned.y1});
    }
    return out;
}

// Takes text left of the grid as an extra first column when it lines up like row labels. In each
// line only the last stretch, the one nearest the grid, is measured. left may be written even when
// no labels are returned, so it has a meaning only together with a result.
std::optional<std::vector<std::string>> Passes::row_labels(const Grid& grid,
                                                           const std::vector<const Glyph*>& inner,
                                                           const Beside& beside,
                                                           double& left) const {
    // This also guards vertical_rules: component_table passes an empty Beside for a turned table,
    // and without glyphs the pointer is not read.
    if (beside.glyphs.empty())
        return std::nullopt;
    std::vector<const Glyph*> upright_inner;
    for (const Glyph* glyph : inner) {
        if (glyph->rotation == 0)
            upright_inner.push_back(glyph);
    }
    const std::vector<TextLine> lines = text_lines(beside.glyphs, settings);
    const std::vector<TextLine> grid_lines = text_lines(upright_inner, settings);
    left = unbounded;
    double right = -unbounded;
    std::size_t aligned = 0;
    std::vector<double> sizes;
    for (const TextLine& line : lines) {
        const auto label = stretches(line).back();
        // A stretch of many words is taken for running text beside the table, and one such line
        // rejects the labels as a whole.
        const auto words = std::count_if(line.words.begin(), line.words.end(),
                                         [&](const Word& word) { return word.x0 >= label.first; });
        if (static_cast<double>(words) >= settings.prose_words)
            return std::nullopt;
        left = std::min(left, label.first);
        right = std::max(right, label.second);
        sizes.push_back(line.size);
        const double centre = (line.top + line.bottom) / 2;
        aligned += std::any_of(grid_lines.begin(), grid_lines.end(), [&](const TextLine& other) {
            return std::abs((other.top + other.bottom) / 2 - centre) <=
                   settings.same_line * line.size;
        });
    }
    const double size = *std::max_element(sizes.begin(), sizes.end());
    // A vertical rule between the labels and the grid that overlaps the grid's height is taken as
    // a sign that the text does not belong to this table.
    const bool ruled_apart = std::any_of(
        beside.vertical_rules->begin(), beside.vertical_rules->end(), [&](const Rule& rule) {
            return rule.at > right && rule.at < grid.xs.front() - settings.same_position &&
                   rule.from < grid.ys.back() && rule.to > grid.ys.front();
        });
    // At least half of the lines must stand level with a text line of the grid: of 5 lines, 3 are
    // enough and 2 are not (4 < 5).
    if (lines.size() < 2 || 2 * aligned < lines.size() || ruled_apart ||
        grid.xs.front() - right > settings.label_reach * size)
        return std::nullopt;
    std::map<std::size_t, std::vector<const Glyph*>> cells;
    for (const Glyph* glyph : beside.glyphs) {
        if ((glyph->x0 + glyph->x1) / 2 >= left)
            cells[position_of(grid.ys, (glyph->top + glyph->bottom) / 2)].push_back(glyph);
    }
    if (cells.size() < 2)
        return std::nullopt;
    std::vector<std::string> labels(grid.rows());
    for (const auto& [row, glyphs] : cells)
        labels[row] = cell_text(glyphs, settings);
    return labels;
}

// The order of the passes matters. Headers are parted first because their text would keep column
// lines open for the rows below; borders are reopened before rows are sought because
// unruled_row_starts tells the cells of a line apart by them.
std::optional<FoundTable> Passes::ruled_table(const Grid& grid,
                                              const std::vector<const Glyph*>& inner,
                                              const Beside& beside) const {
    if (!fits_text(grid, inner)) {
        record_drop(trace, "fits_text", where(grid), "its rules cut the words of its text");
        return std::nullopt;
    }
    Grid full = with_group_headers_parted(grid, band_lines(grid, inner));
    record_pass(trace, "with_group_headers_parted", {{"rows", full.rows()}});
    // Computed again because parting may have added rows. with_reopened_columns keeps the rows, so
    // the same lines serve with_unruled_rows, but they no longer fit the grid that comes out of
    // it.
    const BandLines lines = band_lines(full, inner);
    full = with_reopened_columns(full, lines);
    record_pass(trace, "with_reopened_columns");
    full = with_unruled_rows(full, lines);
    record_pass(trace, "with_unruled_rows", {{"rows", full.rows()}});
    full = with_unruled_columns(full, inner);
    record_pass(trace, "with_unruled_columns", {{"columns", full.columns()}});
    auto found = grid_table(full, inner);
    if (!found)
        return std::nullopt;
    record_pass(trace, "grid_table",
                {{"rows", found->table.size()}, {"cells", cell_count(found->table)}});
    if (!distinct_positions(found->table)) {
        record_drop(trace, "distinct_positions", where(full),
                    "fewer than two rows and two columns of cells, or most rows one cell across");
        return std::nullopt;
    }
    if (!filled_enough(found->table)) {
        record_drop(trace, "filled_enough", where(full),
                    "too few of its cells hold text: a chart's grid or a blank form");
        return std::nullopt;
    }
    double left = 0;
    // Labels come after the checks, so that they cannot lift a poor grid over them, and before
    // empty last rows are removed, because labels has one entry for each row of full. A row
    // without a label gets an empty string.
    if (const auto labels = row_labels(full, inner, beside, left)) {
        for (std::size_t r = 0; r < full.rows(); ++r)
            found->table[r].insert(found->table[r].begin(), (*labels)[r]);
        found->box.left = left;
        record_pass(trace, "row_labels", {{"columns", found->table.front().size()}});
    }
    without_empty_last_rows(found->table);
    record_pass(trace, "without_empty_last_rows", {{"rows", found->table.size()}});
    return found;
}

// A null cell does not count as empty, so a last row that a merged cell reaches from above stays.
// Two rows are kept in any case.
void Passes::without_empty_last_rows(Table& table) const {
    auto empty = [](const Cell& cell) { return cell && cell->empty(); };
    while (table.size() > 2 && std::all_of(table.back().begin(), table.back().end(), empty))
        table.pop_back();
}

std::string Passes::where(const Grid& grid) const {
    return "the grid of " + std::to_string(grid.rows()) + " rows and " +
           std::to_string(grid.columns()) + " columns at (" +
           std::to_string(static_cast<int>(grid.xs.front())) + ", " +
           std::to_string(static_cast<int>(grid.ys.front())) + ")";
}

// Each cell has one vote however much text it holds, so one long cell cannot outvote several short
// ones. max_element returns the first of equal counts: a tie goes to the fewer quarter turns, and
// a grid without glyphs gives 0.
int Passes::table_rotation(const Grid& grid, const std::vector<const Glyph*>& inner) const {
    std::map<std::size_t, std::vector<const Glyph*>> cells;
    for (const Glyph* glyph : inner) {
        const std::size_t r = position_of(grid.ys, (glyph->top + glyph->bottom) / 2);
        const std::size_t c = position_of(grid.xs, (glyph->x0 + glyph->x1) / 2);
        cells[r * grid.columns() + c].push_back(glyph);
    }
    std::array<int, 4> counts{};
    for (const auto& [position, glyphs] : cells)
        ++counts[static_cast<std::size_t>(main_rotation(glyphs))];
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

std::optional<FoundTable> Passes::component_table(const Component& component,
                                                  const Rulings& rulings,
                                                  const std::vector<Glyph>& glyphs) const {
    const Grid grid = make_grid(component);
    // Three lines in a direction bound two rows or columns, the least accepted here; the upper
    // limit bounds the work of the passes that visit every position.
    if (grid.xs.size() < 3 || grid.ys.size() < 3 ||
        grid.rows() * grid.columns() > settings.max_positions) {
        record_drop(trace, "make_grid", where(grid), "fewer than two rows or columns, or too many");
        return std::nullopt;
    }
    record_pass(trace, "make_grid", {{"rows", grid.rows()}, {"columns", grid.columns()}});
    std::vector<const Glyph*> inner;
    // Holds all vertical rules it was given, not only the component's own, because a rule that
    // parts the text from the grid need not cross anything in the grid.
    Beside beside{{}, &rulings.vertical};
    for (const Glyph& glyph : glyphs) {
        const double cx = (glyph.x0 + glyph.x1) / 2, cy = (glyph.top + glyph.bottom) / 2;
        if (inside(glyph, grid))
            inner.push_back(&glyph);
        else if (glyph.rotation == 0 && cx < grid.xs.front() && cy > grid.ys.front() &&
                 cy < grid.ys.back())
            beside.glyphs.push_back(&glyph);
    }
    const int rotation = table_rotation(grid, inner);
    record_pass(trace, "table_rotation", {{"quarter_turns", rotation}});
    if (rotation == 0)
        return ruled_table(grid, inner, beside);
    std::vector<Glyph> turned_glyphs;
    turned_glyphs.reserve(inner.size());
    for (const Glyph* glyph : inner)
        turned_glyphs.push_back(upright(*glyph, rotation));
    // The pointers are taken in a loop of their own, once turned_glyphs is complete; it has to
    // stay alive and unchanged until ruled_table returns.
    std::vector<const Glyph*> turned_inner;
    for (const Glyph& glyph : turned_glyphs)
        turned_inner.push_back(&glyph);
    // The grid is built anew from the turned rules, since a quarter turn swaps rows and columns.
    // With an empty Beside, a turned table gets no label column. The box comes out in turned
    // coordinates, hence on_page.
    auto found = ruled_table(make_grid(turned(component, rotation)), turned_inner, {});
    if (found)
        found->box = on_page(found->box, rotation);
    return found;
}

// The tables follow the order of their components, which is that of the union-find roots; nothing
// here sorts them by place on the page.
std::vector<FoundTable> Passes::tables(const Rulings& rulings,
                                       const std::vector<Glyph>& glyphs) const {
    const std::vector<Component> components = connected_rules(rulings);
    record_pass(trace, "connected_rules", {{"components", components.size()}});
    std::vector<FoundTable> tables;
    for (const Component& component : components) {
        if (auto found = component_table(component, rulings, glyphs))
            tables.push_back(std::move(*found));
    }
    return tables;
}

} // namespace lattice

std::vector<FoundTable> lattice_tables(const Rulings& rulings,
                                       const std::vector<platform::page_content::Glyph>& glyphs,
                                       const Settings& settings, Trace* trace) {
    return lattice::Passes{settings, trace}.tables(rulings, glyphs);
}

} // namespace tables::engine
