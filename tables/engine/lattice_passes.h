#pragma once

#include "platform/page_content.h"
#include "tables/engine/rulings.h"
#include "tables/engine/settings.h"
#include "tables/engine/table.h"
#include "tables/engine/text_lines.h"
#include "tables/engine/trace.h"

#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The passes of the ruled table finder, each a named function, with the thresholds they
// share.
namespace tables::engine::lattice {

// Beyond any position on a page, however large the page.
constexpr double unbounded = std::numeric_limits<double>::infinity();

using platform::page_content::Glyph;

struct UnionFind {
    std::vector<std::size_t> parent;
    explicit UnionFind(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    std::size_t find(std::size_t i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    }
    void unite(std::size_t a, std::size_t b) { parent[find(a)] = find(b); }
};

struct Component {
    std::vector<Rule> horizontal, vertical;
};

struct Grid {
    std::vector<double> xs, ys;
    // border_right[r][c]: a rule between column c and c+1 in row r; border_below likewise.
    std::vector<std::vector<bool>> border_right, border_below;
    std::size_t rows() const { return ys.size() - 1; }
    std::size_t columns() const { return xs.size() - 1; }
};

// By grid row, the text lines standing in it.
using BandLines = std::vector<std::vector<TextLine>>;

// Text left of the grid, in the band of its rows, without rules of its own: perhaps the
// labels of its rows.
struct Beside {
    std::vector<const Glyph*> glyphs;
    const std::vector<Rule>* vertical_rules = nullptr;
};

// The finder over one page, as lattice_tables runs it: rules into connected components, each
// into a grid that must fit the text, then columns reopened, rows and columns the rules leave
// out added, glyphs into cells, row labels beside the grid added.
struct Passes {
    const Settings& settings;
    Trace* trace = nullptr;

    // The whole finder: the ruled tables the rulings and glyphs make.
    std::vector<FoundTable> tables(const Rulings& rulings, const std::vector<Glyph>& glyphs) const;

    bool crosses(const Rule& horizontal, const Rule& vertical) const;
    std::vector<Component> connected_rules(const Rulings& rulings) const;
    std::vector<double> distinct(std::vector<double> positions) const;
    // How much of [from, to] the rules at `at` cover.
    double coverage(const std::vector<Rule>& rules, double at, double from, double to) const;
    std::size_t position_of(const std::vector<double>& lines, double p) const;
    Grid make_grid(const Component& component) const;
    bool inside(const Glyph& glyph, const Grid& grid) const;
    // Words cut in two by a vertical border mean the rules are not this text's grid.
    bool fits_text(const Grid& grid, const std::vector<const Glyph*>& glyphs) const;
    // The groups of grid columns that row `r` holds as cells (no rule between them: one cell).
    std::vector<std::size_t> cell_of_column(const Grid& grid, std::size_t r) const;
    // Where the rows the rules leave out start inside row `r`: at lines with text in the row's
    // first cell and in another. Several such lines are rows whose cells line up; lines with
    // text in fewer cells carry on wrapped cells above them. A row with fewer such lines is one
    // row of wrapped cells.
    std::vector<double> unruled_row_starts(const Grid& grid, std::size_t r,
                                           const std::vector<TextLine>& lines) const;
    // By line of a box, the cells it writes in: after the first line each writes in the same
    // cells (two or more), and the first line writes in those and perhaps in cells to their left
    // (the label of the group of rows).
    bool rows_under_one_label(const std::vector<std::set<std::size_t>>& line_cells) const;
    // Rows the rules leave out (rules around the header and the total only, or every few rows)
    // come from the text lines between them.
    Grid with_unruled_rows(const Grid& grid, const BandLines& lines) const;
    // Whether row `r` holds grid column `c` as a cell of its own.
    bool own_cell(const Grid& grid, std::size_t r, std::size_t c) const;
    // Stretches of text across one line of a cell: words closer than a wide blank.
    std::vector<std::pair<double, double>> stretches(const TextLine& line) const;
    // White gaps down grid column `c` that no text crosses in any row holding the column as a
    // cell of its own, with text on both sides in several lines: columns the rules leave out.
    std::vector<double> unruled_column_starts(const Grid& grid, std::size_t c,
                                              const std::vector<const Glyph*>& glyphs) const;
    // In row `r`, the lines of text on both sides of `x` when no text crosses it; 0 when some does.
    std::size_t lines_apart_at(const std::vector<std::vector<std::pair<double, double>>>& lines,
                               double x) const;
    // The text lines of the upright glyphs by the grid row they stand in, built once for the
    // passes that read a grid's rows.
    BandLines band_lines(const Grid& grid, const std::vector<const Glyph*>& glyphs) const;
    // Every column boundary of row `r` is ruled.
    bool fully_ruled(const Grid& grid, std::size_t r) const;
    // A ruled column boundary that stops short of a row (rules only around the header) still
    // parts the row's cells where the text of several lines keeps clear of it.
    Grid with_reopened_columns(Grid grid, const BandLines& lines) const;
    // In row `r`, given its lines' stretches, the first of the lines that stand apart on both
    // sides of a column boundary the row's cell spans, when every line above it runs across
    // that boundary: the end of a group header over its sub-headers. None when there is none.
    std::optional<std::size_t>
    group_header_end(const Grid& grid, std::size_t r,
                     const std::vector<std::vector<std::pair<double, double>>>& lines) const;
    // A group header over its sub-headers in one ruled box: the sub-headers are a row of their
    // own, parted where they stand apart.
    Grid with_group_headers_parted(const Grid& grid, const BandLines& lines) const;
    // Columns the rules leave out (value columns under one ruled header, a missing vertical
    // rule) come from the white gaps that run down the whole column.
    Grid with_unruled_columns(const Grid& grid, const std::vector<const Glyph*>& glyphs) const;
    std::optional<FoundTable> grid_table(const Grid& grid,
                                         const std::vector<const Glyph*>& glyphs) const;
    // At least two rows and two columns of cells, and most rows not one cell across the whole
    // table (shaded stripes below a ruled header are no grid for the rows).
    bool distinct_positions(const Table& table) const;
    // A chart's grid lines, or a blank form, rule a grid whose cells stay mostly empty; a table
    // writes in a good share of them.
    bool filled_enough(const Table& table) const;
    // The component's rules as a reader sees them with the page turned by `rotation`.
    Component turned(const Component& component, int rotation) const;
    // The labels of the rows set left of the ruled grid: short texts in line with the grid's
    // text, the longest ending close to the grid, with no rule between them and the grid. They
    // become the table's first column; null when there are none.
    std::optional<std::vector<std::string>> row_labels(const Grid& grid,
                                                       const std::vector<const Glyph*>& inner,
                                                       const Beside& beside, double& left) const;
    // Boxes ruled below the last row with nothing in them (a form's spare rows) are no rows of
    // the table.
    void without_empty_last_rows(Table& table) const;
    // The passes over one grid, in the order they run.
    std::optional<FoundTable> ruled_table(const Grid& grid, const std::vector<const Glyph*>& inner,
                                          const Beside& beside) const;
    // Where a grid lies, for the trace.
    std::string where(const Grid& grid) const;
    // The quarter turn most grid cells are written in: a few headers set sideways above upright
    // figures leave the table upright.
    int table_rotation(const Grid& grid, const std::vector<const Glyph*>& inner) const;
    // A grid whose text is mostly written turned a quarter (a table set sideways on an upright
    // page) is read with the page turned that way: its rows run along the text.
    std::optional<FoundTable> component_table(const Component& component, const Rulings& rulings,
                                              const std::vector<Glyph>& glyphs) const;
};

} // namespace tables::engine::lattice
