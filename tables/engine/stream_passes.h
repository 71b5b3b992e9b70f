#pragma once

#include "tables/engine/rulings.h"
#include "tables/engine/settings.h"
#include "tables/engine/table.h"
#include "tables/engine/text_lines.h"
#include "tables/engine/trace.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The passes of the unruled table finder, each a named function, with the thresholds they
// share.
namespace tables::engine::stream {

// Beyond any position on a page, however large the page.
constexpr double unbounded = std::numeric_limits<double>::infinity();

struct Chunk {
    double x0, x1;
    std::string text;
    std::size_t words;
    double first_word; // its width
};

struct Line {
    const TextLine* text;
    std::vector<Chunk> chunks;
};

// A region: consecutive lines, and the stretch of the page across that the table takes.
struct Region {
    std::vector<Line> lines;
    double left, right;
    std::vector<Line> heading = {};  // one-cell lines right above, perhaps column headers
    double first_column = unbounded; // where its leftmost text starts
};

// Header text standing in a column gap: the white before it starts at `before`, the text runs
// from `from` to `to` (unbounded below while it still runs).
struct HeaderInGap {
    double before = -unbounded, from = -unbounded, to = -unbounded;
    double other_from = -unbounded; // where other text began: the next column's, or in the gap
    bool other_text = false;        // stands in the gap too
};

struct Layout {
    std::vector<double> separators;
    std::vector<double> words_per_cell; // median per column
};

struct Cells {
    std::vector<std::string> texts;
    std::vector<bool> covered; // by the text of a cell to the left that spans it
    double top, bottom;
    // By column: where the text of the cell's last line ends, and the width of its first word.
    std::vector<double> ends = {};
    std::vector<double> first_words = {};
    bool note = false; // starts with a footnote's mark: what follows the table, no wrapped text
    bool filled(std::size_t c) const { return !texts[c].empty(); }
};

// The finder over one page's upright text, as stream_tables runs it: lines into chunks
// (cells within a line), candidate regions, then region by region columns, titles, prose,
// side-by-side tables and rows.
struct Passes {
    const Settings& settings;
    Trace* trace = nullptr;

    // The whole finder: the unruled tables among `lines`.
    std::vector<FoundTable> tables(const std::vector<TextLine>& lines,
                                   const Rulings& rulings) const;

    double median(std::vector<double> values, double fallback) const;
    // The usual blank between words on this page, as a share of the font size.
    double usual_space(const std::vector<TextLine>& lines) const;
    // The average width of one character on the line: a blank of a monospaced font is as wide.
    double character_width(const TextLine& line) const;
    // A justified line of running text: every blank stretched alike, none of them wide.
    bool is_justified(const TextLine& line) const;
    // A list's bullet mark: the item after it, however wide the white between, is its cell.
    bool is_bullet_mark(const std::string& text) const;
    // The cells of a line: words closer than a column gap, unless both are figures (set one
    // blank apart in a tight or monospaced table, "5,533,012 2,630,829" are two cells).
    std::vector<Chunk> chunks_of(const TextLine& line, double space) const;
    std::vector<Chunk> chunks_within(const Line& line, const Region& region) const;
    double size_of(const Region& region) const;
    // Column boundaries: the centres of the white gaps that (nearly) every row of several cells
    // leaves open. A header spanning two columns is allowed to cross a gap.
    std::vector<double> column_separators(const Region& region) const;
    // A column with text in the `headers` lines only, between two others (a header centred over
    // a column of short labels, clear of them; a sub-header under a group head): the header
    // belongs to the column nearer to it.
    std::vector<double> without_lone_headers(const std::vector<std::vector<Chunk>>& lines,
                                             std::size_t headers,
                                             std::vector<double> separators) const;
    // How many of the region's first lines of several cells are headers: those above the first
    // line that starts in the first column and holds a figure after it (without one, the first).
    std::size_t header_lines(const std::vector<std::vector<Chunk>>& lines, double left) const;
    // Where the white from `from` to `to` parts two columns: in its middle, or beside a header
    // standing in it.
    double separator_in_gap(double from, double to, const HeaderInGap& header) const;
    std::size_t column_of(const std::vector<double>& separators, const Chunk& chunk) const;
    Layout layout_of(const Region& region) const;
    // A line led by a raised small mark ("ᵃ preferred model"): a footnote.
    bool starts_with_mark(const TextLine& line) const;
    Cells cells_of(const Line& line, const Region& region, const Layout& layout) const;
    void append_below(Cells& row, const Cells& next) const;
    // Amounts, counts and dates: a wrapped line of text is rarely one of these.
    bool numeric(const std::string& text) const;
    // A figure as written in a table: mostly digits, or a number a spreadsheet reads ("2.5%").
    bool figure(const std::string& text) const;
    bool only_first(const Cells& cells) const;
    // A row label that wraps: its next line starts in lower case, either alone (the values stood
    // on the first line) or with the values (the first line held the label alone).
    bool label_wraps(const Cells& row, const Cells& next) const;
    // A line that only carries on cells of the row above (their text wraps), with the first
    // column and some others empty, belongs to that row. A line with a number in it is a row of
    // its own whose first cell is empty, and so is one that wraps nothing (own_row).
    // `room_ends`: by column, how far a cell's text may reach (see room_ends).
    bool continues(const Cells& row, const Cells& next, double size,
                   const std::vector<double>& room_ends) const;
    // Two cells or more under the row's, not all of them a wrapped cell's next line: the first
    // word of one of them would have fitted on the line above, in the cell's room. (The last
    // column's room ends with its widest text, so its cells seldom show whether they wrap.)
    bool own_row(const Cells& row, const Cells& next, double size,
                 const std::vector<double>& room_ends) const;
    // By column, how far its text may reach: to the next column's text, the last to the
    // table's right edge.
    std::vector<double> room_ends(const Region& region, const Layout& layout) const;
    // Where the region's text starts and ends across the page.
    std::pair<double, double> text_extent(const Region& region) const;
    // Rules across the table between its lines, when they part most rows.
    std::vector<double> row_rules(const Region& region, const std::vector<Cells>& lines,
                                  const Rulings& rulings) const;
    std::vector<Cells> rows_of(const Region& region, const Layout& layout,
                               const Rulings& rulings) const;
    // A list's bullet (or nothing), not a table's first column.
    bool is_bullet(const std::string& text) const;
    // Where a region lies, for the trace.
    std::string where(const Region& region) const;
    std::optional<FoundTable> region_table(const Region& region, const Layout& layout,
                                           const Rulings& rulings) const;
    // Running text in the first or last column is a paragraph beside the table: narrow the
    // region to leave it out. Running text inside makes the region no table.
    bool trim_prose(Region& region, const Layout& layout) const;
    // Two columns of running text side by side. With three columns or more, a column of long
    // texts is a table's description column (tenders, bills of quantities).
    bool is_prose(const Layout& layout) const;
    // Drops the leading lines that have fewer than two cells within the region; trailing ones may
    // still continue the last row.
    void trim_start(Region& region) const;
    // A line of running text across several columns (a paragraph between two tables).
    bool is_running_text(const Line& line, const Region& region, const Layout& layout) const;
    // Splits the region at its lines of running text; false when it holds none.
    bool split_at_running_text(const Region& region, const Layout& layout, const Rulings& rulings,
                               std::vector<FoundTable>& out) const;
    // A lone line centred over the whole table is its title, not a header over some columns.
    bool centred_on_table(const std::vector<Chunk>& chunks, const Region& region,
                          double size) const;
    // Column headers above the first row that span columns (one cell on their line): kept when
    // they stand over the value columns and are no running text or title.
    void attach_heading(Region& region, const Layout& layout) const;
    bool bold(const Line& line) const;
    // A title above the table ("Table 3: Regional sales"): a leading line from the first column
    // with fewer cells than the line below, whose first text runs on into the next column or that
    // is set larger than the table, or in bold where most of the table is not. Rows and column
    // headers keep to their columns.
    bool is_title(const Line& line, const Line& below, const Region& region,
                  const Layout& layout) const;
    // Drops a title line at the top of the region, with whatever stood above it.
    bool drop_title(Region& region, const Layout& layout) const;
    // The share of the cells of one column that are labels rather than amounts.
    double label_share(const Region& region, const Layout& layout, std::size_t column) const;
    // A side of a gutter that is a table of its own: a column of labels first, then another
    // column, over several rows (a header and one row are a table's last piece on its page).
    bool own_table(const Region& side, const Layout& layout) const;
    // The white between the text left and right of `x`; none when some text crosses it.
    double gutter_width(const Region& region, double x) const;
    double widest_inner_gap(const Region& side, const Layout& layout) const;
    // Many lines with text on one side only, on both sides: the two tables keep rows of their own.
    // (Cells that wrap on one side alone are one table's continuation lines.)
    bool rows_apart(const Region& left, const Region& right) const;
    // A gutter `width` wide at `x` parts two tables when each side is a table of its own and the
    // two keep rows of their own, or the gutter is clearly wider than the white between their
    // columns, or wider and with amounts ending the left one.
    bool parts_tables(const Region& region, double x, double width) const;
    // Two tables side by side: the widest white gutter down the whole region that parts two
    // tables. False when there is none.
    bool split_side_by_side(const Region& region, const Layout& layout, const Rulings& rulings,
                            std::vector<FoundTable>& out) const;
    // Where the horizontal rules over the region's lines stop on the left of a white strip and
    // start again on its right, each side ruled by two rules at least and none crossing: two
    // ruled tables side by side. None when the rules run across.
    std::optional<double> rule_gap(const Region& region, const Rulings& rulings) const;
    // Two ruled tables side by side, parted where their rules part; false when there are none.
    bool split_at_rule_gap(const Region& region, const Rulings& rulings,
                           std::vector<FoundTable>& out) const;
    std::vector<Word> words_of(const Line& line, const Chunk& chunk) const;
    // Where columns set closer than a blank's width apart start (a spreadsheet printed as it is:
    // figures flush right against text or figures flush left): words right after a figure
    // inside chunks, starting at one place in several lines.
    std::vector<double> close_column_starts(const Region& region) const;
    // Parts the region's chunks where such columns start.
    void split_at_close_columns(Region& region) const;
    void find_in_region(Region region, const Rulings& rulings, std::vector<FoundTable>& out) const;
    bool rule_between(const TextLine& above, const TextLine& below, const Rulings& rulings) const;
    bool too_far_apart(const TextLine& above, const TextLine& below, const Rulings& rulings) const;
    // Line `i` carries on the region's rows at their own step: rows set wide apart (space after
    // every cell's paragraph, as office programs print tables), each with cells of its own.
    bool evenly_spaced(const Region& region, const std::vector<Line>& lines, std::size_t i) const;
    // Up to two one-cell lines right above `first`, each close to the line below it.
    std::vector<Line> heading_lines(const std::vector<Line>& above, const Line& first) const;
    // A one-cell line right below the previous line and clear of the first column: the next line
    // of a wrapped cell, however many lines the cell takes.
    bool wraps_on(const Region& region, const Line& line) const;
    // Runs of lines with several cells each, close together, with at most a few one-cell lines
    // (wrapped cells, section rows) between them.
    std::vector<Region> candidate_regions(const std::vector<Line>& lines,
                                          const Rulings& rulings) const;
    // The next run starts (with its heading) two of the run above's line steps below its last
    // line: one blank line parts them, the lines keep to one grid.
    bool one_blank_line_apart(const Region& above, const Region& below) const;
    // Runs one blank line apart whose columns line up are the sections of one table.
    std::vector<Region> joined_sections(std::vector<Region> regions) const;
};

} // namespace tables::engine::stream
