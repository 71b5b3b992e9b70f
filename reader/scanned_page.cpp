#include "reader/scanned_page.h"

#include "reader/scan_picture.h"

#include <poppler/PDFDoc.h>
#include <poppler/SplashOutputDev.h>
#include <splash/SplashBitmap.h>

#include <algorithm>
#include <stdexcept>

namespace reader {

using platform::page_content::Glyph;
using platform::page_content::Page;
using platform::page_content::Segment;

namespace {

constexpr double scan_dpi = 300;
constexpr double widest_picture = 10000; // pixels: a larger page is rendered at a lower dpi

bool too_slow(void* data) {
    return std::chrono::steady_clock::now() >
           *static_cast<std::chrono::steady_clock::time_point*>(data);
}

Picture rendered(PDFDoc& document, int number, double dpi,
                 std::chrono::steady_clock::time_point deadline) {
    SplashColor white{255};
    SplashOutputDev output(splashModeMono8, 4, false, white);
    output.startDoc(&document);
    document.displayPage(&output, number, dpi, dpi, 0, false, true, false, too_slow, &deadline);
    SplashBitmap* bitmap = output.getBitmap();
    if (bitmap == nullptr || bitmap->getWidth() <= 0 || bitmap->getHeight() <= 0)
        throw std::runtime_error("the page's picture could not be read");
    return grey_picture(bitmap->getDataPtr(), bitmap->getWidth(), bitmap->getHeight(),
                        bitmap->getRowSize());
}

Glyph glyph_of(const RecognisedWord& word, double scale) {
    const double size = word.size * scale, baseline = word.baseline * scale;
    return {word.text,
            word.x0 * scale,
            baseline - 0.8 * size,
            word.x1 * scale,
            baseline + 0.2 * size,
            size,
            0};
}

} // namespace

void read_scanned_page(PDFDoc& document, int number, TextRecognition& recognition,
                       std::chrono::steady_clock::time_point deadline, Page& page) {
    const double dpi =
        std::min(scan_dpi, widest_picture * 72 / std::max({page.width, page.height, 1.0}));
    const Picture picture = whitened(*straightened(*rendered(document, number, dpi, deadline)));
    GridLines lines = grid_lines(*picture, dpi);
    paint_out(*picture, *lines.mask);
    const double scale = 72 / dpi;
    for (const Segment& ruling : lines.rulings)
        page.segments.push_back(
            {ruling.x0 * scale, ruling.y0 * scale, ruling.x1 * scale, ruling.y1 * scale});
    for (const RecognisedWord& word : recognition.words(*picture, static_cast<int>(dpi), deadline))
        page.glyphs.push_back(glyph_of(word, scale));
}

} // namespace reader
