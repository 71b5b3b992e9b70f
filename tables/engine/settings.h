#pragma once

#include <cstddef>

// Every threshold of the table finder in one place, handed to each pass. Sizes "of the font
// size" scale with the text; the others are points on the page unless said otherwise.
namespace tables::engine {

struct Settings {
    // Text lines and words.
    double same_line = 0.4;   // of the font size, between baselines of one line
    double word_break = 0.12; // of the font size, between glyphs of one word
    double script_size = 0.8; // of the text's size: smaller glyphs beside it are its scripts
    // Fake bold: the same glyph drawn again this close (share of the glyph's own width across,
    // of the font size down) is one glyph. A doubled narrow letter ("ll") sits a whole width on.
    double overprint_across = 0.4;
    double overprint_down = 0.3;

    // Rulings.
    double snap_across = 2.0;   // points across which parallel segments are one line
    double join_gap = 3.0;      // points of gap bridged along a line
    double shortest_rule = 1.5; // shorter pieces are dots, not rulings

    // Ruled tables.
    double crossing_slack = 3.0;           // points by which crossing rules may miss each other
    double same_position = 2.5;            // grid lines closer than this are one
    double border_cover = 0.6;             // share of a cell side a rule must cover to be a border
    double cut_words = 0.2;                // share of words cut by rules that unfits a grid
    double cut_margin = 1.0;               // points a word must reach past a rule to be cut
    std::size_t max_crossings = 4'000'000; // rules beyond this many crossings: a drawing
    std::size_t max_positions = 100'000;   // likewise for the positions of one grid
    double unruled_column_gap = 0.8;       // of the font size: white that parts columns in a cell
    double label_reach = 3.0; // of the font size: row labels left of a grid end this close to it
    std::size_t unruled_lines = 3;    // lines showing a row or column that the rules leave out
    double least_filled_cells = 0.25; // share of a grid's cells a table writes in (not a chart)

    // Unruled tables: cells within a line.
    double word_space_min = 0.1;        // of the font size: narrower white is kerning, no blank
    double word_space_max = 0.6;        // ... wider white is no blank between words (a column gap)
    double word_space = 0.25;           // the usual blank when a page shows none
    double chunk_gap_min = 0.5;         // of the font size: a gap this wide parts two cells
    double chunk_gap_max = 1.0;         // ... and one this wide always does
    double justified_gap = 1.2;         // of the font size: wider blanks part cells
    double justified_spread = 1.3;      // widest to narrowest blank of a justified line
    std::size_t justified_words = 4;    // fewer words show no justified line
    double chunk_gap_blanks = 2.0;      // usual blanks that part two cells (within the above)
    double monospaced_gap = 1.2;        // of a character's width: more than one blank
    double span_margin = 1.0;           // points a cell's text must reach past a gap to span it
    double aligned_edge = 1.0;          // points between text edges that line up down a column
    std::size_t close_column_lines = 3; // lines whose words start where columns are set close
    double bullet_gap = 2.0;            // of the font size: white after a bullet within its item

    // Unruled tables: which lines form a table.
    double row_gap = 2.0;                // of the font size: more white between lines ends a table
    double ruled_row_gap = 5.0;          // ... unless a rule between them parts two rows
    int lone_lines = 3;                  // one-cell lines in a row allowed inside a table
    double prose_words = 6;              // a column whose cells hold this many words is text
    double heading_gap = 0.8;            // of the font size, between a header line and the next
    double heading_size = 0.1;           // share by which a title is set larger than the table
    std::size_t column_layout_lines = 3; // lines of running text either side of a page gutter
    double column_text_reach = 2.0;      // of the font size: running text this near is beside
    double gutter_gap = 3.0;             // of the font size: the white between two tables
    double gutter_ratio = 1.5;           // ... and to the widest white between their columns
    double label_column_share = 0.5;     // of a column's cells being labels: a table's first
    std::size_t own_table_lines = 3;     // lines of cells that make a side of a gutter a table
    double lines_on_one_side = 0.25;     // share of lines with text on one side only: two tables
    std::size_t side_rules = 2;          // rules on each side of a gap: two ruled tables
    double usual_size = 10;              // the font size when a region shows none
    double centred_slack = 1.0;          // of the font size: a title's centre off the table's
    double wrap_indent = 1.0;            // of the font size: a wrapped cell's line set in

    // Unruled tables: columns and rows.
    double gap_allowance = 0.2;    // share of rows whose text may cross a column gap
    double column_gap = 0.5;       // points: a narrower white strip between cells is no gap
    double continuation_gap = 0.9; // of the font size, between a row and its next line
    double rule_span = 0.7;        // share of a table's width a row rule spans
    std::size_t row_figures = 2;   // cells of figures that make a line a row of its own

    // Charts.
    // Of the font size: a fill this tall and wide that no text covers is a chart's bar or wedge.
    // A table's empty shaded cell in a row of one line is lower; a bar may be narrow.
    double chart_fill_height = 2.5;
    double chart_fill_width = 1.0;
};

} // namespace tables::engine
