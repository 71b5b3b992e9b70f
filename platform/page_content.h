#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

class PDFDoc;

// What a page shows, as a table finder needs it: the glyphs and the ruling lines, in the page
// space the reader sees (the page's /Rotate applied, points, origin top left, y downwards).
namespace platform::page_content {

struct Glyph {
    std::string text; // UTF-8
    double x0, top, x1, bottom;
    double font_size;
    int rotation;       // quarter turns of the baseline, clockwise as the reader sees it: 0 upright
    double spacing = 0; // white the character spacing sets after the glyph, in points
    bool bold = false;  // set in a bold face (the font's flags, weight or name say so)
};

// An axis-parallel ruling: horizontal when y0 == y1, vertical when x0 == x1.
struct Segment {
    double x0, y0, x1, y1;
    bool horizontal() const { return y0 == y1; }
};

struct Page {
    double width = 0;
    double height = 0;
    std::vector<Glyph> glyphs;
    std::vector<Segment> segments;
};

// A PDF opened with poppler, read one page at a time.
class Document {
  public:
    // Throws std::runtime_error with a description in words (missing, damaged, needs a password).
    static Document open(const QString& path);
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    int page_count() const;
    // `index` counted from 0; throws std::out_of_range outside the document.
    Page page(int index) const;

  private:
    explicit Document(std::unique_ptr<PDFDoc> document);
    std::unique_ptr<PDFDoc> document_;
};

} // namespace platform::page_content
