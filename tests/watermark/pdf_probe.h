#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPDF;
class QPDFPageObjectHelper;

// Looks at watermark outputs the way a reader would: poppler's renderer and text extraction,
// and qpdf for the structure.
namespace probe {

// Page `page` (from 1) rendered by pdftoppm at `dpi` as a viewer shows it (crop box, turn);
// a null image when it fails.
QImage render_page(const QString& path, int page, int dpi = 36, const QString& password = {});

// The text pdftotext extracts from page `page` in content order, without white space (it
// breaks diagonal text into a line per letter).
QString page_letters(const QString& path, int page, const QString& password = {});

// The text pdftotext extracts from page `page` as typed: poppler takes every text as drawn
// left to right and turns each right-to-left stretch around, between RLE and PDF marks; here
// those stretches are turned back and the marks and white space dropped.
QString typed_letters(const QString& path, int page);

// The letters of the first stamp on page `page` in the order its glyphs are drawn, from left
// to right along the stamp, each glyph read through its font's ToUnicode map, without white
// space.
QString drawn_letters(const QString& path, int page);

// `pdf` with its pages changed by `edit`, written back to bytes.
std::string edited_pdf(const std::string& pdf,
                       const std::function<void(QPDF&, std::vector<QPDFPageObjectHelper>&)>& edit);

// How many stamp overlays the pages of the file at `path` place, page by page.
std::vector<int> stamps_per_page(const QString& path, const std::string& password = {});

// Where a red stamp shows on a rendering: the number of its pixels and their centre, in PDF
// points from the page's lower-left corner. The page's own black label does not count.
struct RedInk {
    int pixels = 0;
    double x = 0;
    double y = 0;
};
RedInk red_ink(const QImage& page, int dpi = 36);

} // namespace probe
