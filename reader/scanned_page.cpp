/*
 * Turns a scanned page into glyphs and rulings: the page is rendered in grey, straightened and
 * whitened, its grid lines are collected and painted out, and the recogniser reads what is left. A
 * second pass reads, piece by piece, ink that the first one passed over. Measures stay in pixels
 * until they enter the page, where 72 / dpi turns them into points. One deadline bounds both
 * rendering and recognition.
 */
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
// Words read with less confidence are specks and smudges, not text.
constexpr float least_confidence = 20;
constexpr int line_margin = 10; // pixels of white around a line read alone

// Polled by poppler while it draws; true stops the drawing. A page cut short this way is not
// returned half read, as recognition checks the same deadline and throws.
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
    // The rows are copied, so the picture outlives the bitmap, which belongs to the local output.
    return grey_picture(bitmap->getDataPtr(), bitmap->getWidth(), bitmap->getHeight(),
                        bitmap->getRowSize());
}

// At 300 dpi the scale is 0.24: size 50 and baseline 500 become 12 and 120 points, and the box
// runs from 110.4 to 122.4.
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

InkBox ink_box(const RecognisedWord& word) {
    return {static_cast<int>(word.x0), static_cast<int>(word.top),
            static_cast<int>(word.x1 - word.x0), static_cast<int>(word.bottom - word.top)};
}

RecognisedWord moved(RecognisedWord word, double x, double y) {
    word.x0 += x;
    word.x1 += x;
    word.top += y;
    word.bottom += y;
    word.baseline += y;
    return word;
}

} // namespace

void read_scanned_page(PDFDoc& document, int number, TextRecognition& recognition,
                       std::chrono::steady_clock::time_point deadline, Page& page) {
    // Keeps the longer side within 10000 pixels: 3600 points give 200 dpi, while 800 points keep
    // the full 300.
    const double dpi =
        std::min(scan_dpi, widest_picture * 72 / std::max({page.width, page.height, 1.0}));
    // Straightening comes before grid_lines, which looks for runs along the two axes.
    const Picture picture = whitened(*straightened(*rendered(document, number, dpi, deadline)));
    GridLines lines = grid_lines(*picture, dpi);
    paint_out(*picture, *lines.mask);
    const double scale = 72 / dpi;
    for (const Segment& ruling : lines.rulings)
        page.segments.push_back(
            {ruling.x0 * scale, ruling.y0 * scale, ruling.x1 * scale, ruling.y1 * scale});
    const int resolution = static_cast<int>(dpi);
    std::vector<RecognisedWord> words = recognition.words(*picture, resolution, deadline);
    // Words of low confidence count as read too, so their ink is not tried again.
    std::vector<InkBox> read;
    for (const RecognisedWord& word : words)
        read.push_back(ink_box(word));
    for (const InkBox& box : unread_ink(*picture, read, dpi)) {
        const Picture line = piece_of(*picture, box, line_margin);
        // The piece begins line_margin left of and above its box: x 12 in the piece of a box at
        // 300 is 302 on the page.
        for (RecognisedWord word : recognition.line_words(*line, resolution, deadline))
            words.push_back(moved(word, box.x - line_margin, box.y - line_margin));
    }
    for (const RecognisedWord& word : words) {
        if (word.confidence >= least_confidence)
            page.glyphs.push_back(glyph_of(word, scale));
    }
}

} // namespace reader
