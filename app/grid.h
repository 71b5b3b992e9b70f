#pragma once

class QWidget;

namespace app {

// The side of its grid cell a widget sticks to; centred when it names none.
enum class Stick { centre, left, right };

struct GridCell {
    int row = 0;
    int column = 0;
    int row_span = 1;
    int column_span = 1;
    int pad_x = 0; // added on both sides, outside the widget
    int pad_y = 0;
    Stick stick = Stick::centre;
};

// Places `widget` on its parent frame's grid, creating the grid on first use. The grid keeps
// its natural size at the frame's top left, and empty rows take no space.
void grid(QWidget* widget, const GridCell& cell);

// Widens one column of the grid just enough that `later`, placed in the same row after
// `spanning` and reaching into its cells, no longer covers it: the column before `later`'s
// when `later` sticks left, else `later`'s own column. Call it once both are placed; rows,
// columns, spans and padding stay as they are.
void keep_clear(QWidget* spanning, QWidget* later);

// Heightens the row before `later`'s just enough that `later`, placed in a row that `spanning`
// spans (and is centred in), comes out below it. Call it once both are placed; rows, columns,
// spans and padding stay as they are.
void keep_below(QWidget* spanning, QWidget* later);

} // namespace app
