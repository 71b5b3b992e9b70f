#pragma once

#include <optional>
#include <string>
#include <vector>

// PDFs with tables whose cells are known exactly, built with qpdf content streams; the
// ground truth that table finding is scored against.
namespace fixtures {

using ExpectedCell = std::optional<std::string>;
using ExpectedTable = std::vector<std::vector<ExpectedCell>>;

// One page drawn in the coordinates the reader sees: points, origin top left, y downwards.
// Text is set in a monospaced font (0.6 of the size per character), any Unicode letters.
class PageDrawing {
  public:
    // `rotate` is the page's /Rotate (0 or 90); width and height are as the reader sees them.
    explicit PageDrawing(double width = 612, double height = 792, int rotate = 0);

    // Text starting at x with its baseline at y, in Courier or Courier-Bold.
    void text(double x, double y, const std::string& utf8, double size = 10, bool bold = false);
    void text_right(double right, double y, const std::string& utf8, double size = 10);
    void line(double x0, double y0, double x1, double y1, double grey = 0, double width = 0.6);
    void rectangle(double x, double y, double w, double h); // stroked
    void fill(double x, double y, double w, double h, double grey);
    // Running text: `lines` lines of made-up words, `width` points wide.
    void paragraph(double x, double y, double width, int lines, double size = 10);

    double width, height;
    int rotate;
    std::string content;
    std::vector<std::string> texts; // in drawing order, for the font's encoding
};

// A ruled grid: column widths, row height; cells by row, spans merge grid positions.
struct GridSpec {
    double x, y;
    std::vector<double> columns;
    double row_height;
    std::vector<std::vector<ExpectedCell>> cells; // null: covered by a span
    struct Span {
        int row, column, rows, columns;
    };
    std::vector<Span> spans = {};
    bool outer_frame = true;
    bool vertical_rules = true;
};
// Draws the grid's rules and texts (lines of a cell split at '\n'); returns the table.
ExpectedTable draw_grid(PageDrawing& page, const GridSpec& grid);

// A borderless table: left-aligned first column, right-aligned others.
struct PlainSpec {
    double x, y;
    std::vector<double> columns; // widths
    double row_height;
    std::vector<std::vector<std::string>> cells;
};
ExpectedTable draw_plain(PageDrawing& page, const PlainSpec& table);

std::string drawings_pdf(const std::vector<PageDrawing>& pages);

struct TableScene {
    std::string name;
    PageDrawing page;
    std::vector<ExpectedTable> tables;
};

// The ground-truth corpus: one page per scene.
std::vector<TableScene> table_scenes();

// A page with a ruled and a borderless table, for benchmarks.
PageDrawing benchmark_page(int number);

} // namespace fixtures
