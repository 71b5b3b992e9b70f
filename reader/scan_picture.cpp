#include "reader/scan_picture.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace reader {

using platform::page_content::Segment;

namespace {

constexpr double shortest_rule = 24;    // points: shorter dark runs are letters or specks
constexpr double bridged_gap = 3;       // points of a broken line bridged
constexpr double thickest_rule = 4;     // points: thicker runs are filled areas
constexpr double residual_tilt = 0.005; // a level line may still rise this much along its length
// pixFindSkew's confidence below which the tilt it names is a guess, and tilts too small to
// mend.
constexpr float sure_tilt = 2.5f;
constexpr float least_tilt = 0.05f; // degrees
// Ink left beside words already read, this close to them, is part of them.
constexpr double read_margin = 1;   // points
constexpr double letter_gap = 1.5;  // points between letters of one word
constexpr double lowest_text = 4;   // points: lower ink is a speck, a point or a rule's remains
constexpr double highest_text = 30; // points: higher ink is a picture
constexpr std::size_t most_unread = 400; // pieces of ink read again on one page
// Once the background is evened out, greys up to the first are ink, from the second on paper.
constexpr int ink_grey = 70, paper_grey = 190;

int pixels(double points, double dpi) {
    return std::max(1, static_cast<int>(std::lround(points * dpi / 72)));
}

Picture checked(Pix* picture) {
    if (picture == nullptr)
        throw std::runtime_error("the page's picture could not be read");
    return Picture(picture);
}

// Ink black on white, split at the threshold that best parts the two (Otsu's).
Picture binary(Pix& grey) {
    Pix* black = nullptr;
    if (pixOtsuAdaptiveThreshold(&grey, pixGetWidth(&grey), pixGetHeight(&grey), 0, 0, 0, nullptr,
                                 &black) != 0)
        throw std::runtime_error("the page's picture could not be read");
    return Picture(black);
}

// Runs of at least `length` pixels along one direction (x when `horizontal`), pieces of a
// quarter of that bridged across `gap`: letters never hold a run that long, so text is not
// joined into lines.
Picture runs(Pix& black, bool horizontal, int length, int gap) {
    const auto along = [horizontal](int size, auto operation, Pix* picture) {
        return checked(horizontal ? operation(nullptr, picture, size, 1)
                                  : operation(nullptr, picture, 1, size));
    };
    // The composite bricks: the same result as plain ones, many times faster on long runs.
    const Picture pieces = along(std::max(2, length / 4), pixOpenCompBrick, &black);
    const Picture bridged = along(gap, pixCloseSafeCompBrick, pieces.get());
    return along(length, pixOpenCompBrick, bridged.get());
}

void add_rulings(Pix& lines, bool horizontal, int thickest, std::vector<Segment>& rulings) {
    BOXA* boxes = pixConnCompBB(&lines, 8);
    if (boxes == nullptr)
        return;
    for (int i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x, y, w, h;
        boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
        const double length = horizontal ? w : h, across = horizontal ? h : w;
        if (across > thickest + residual_tilt * length)
            continue;
        if (horizontal)
            rulings.push_back({double(x), y + h / 2.0, double(x + w), y + h / 2.0});
        else
            rulings.push_back({x + w / 2.0, double(y), x + w / 2.0, double(y + h)});
    }
    boxaDestroy(&boxes);
}

} // namespace

void PictureDeleter::operator()(Pix* picture) const {
    pixDestroy(&picture);
}

Picture grey_picture(const unsigned char* rows, int width, int height, std::ptrdiff_t stride) {
    Picture picture = checked(pixCreate(width, height, 8));
    l_uint32* data = pixGetData(picture.get());
    const int words_per_line = pixGetWpl(picture.get());
    for (int y = 0; y < height; ++y)
        std::memcpy(data + y * words_per_line, rows + y * stride, static_cast<std::size_t>(width));
    // Leptonica keeps the bytes of a word from its most significant end.
    pixEndianByteSwap(picture.get());
    return picture;
}

Picture straightened(Pix& grey) {
    const Picture black = binary(grey);
    l_float32 angle = 0, confidence = 0;
    if (pixFindSkew(black.get(), &angle, &confidence) != 0 || confidence < sure_tilt ||
        std::abs(angle) < least_tilt)
        return Picture(pixClone(&grey));
    return checked(pixRotate(&grey, static_cast<l_float32>(angle * std::numbers::pi / 180),
                             L_ROTATE_AREA_MAP, L_BRING_IN_WHITE, 0, 0));
}

Picture whitened(Pix& grey) {
    return checked(pixCleanBackgroundToWhite(&grey, nullptr, nullptr, 1.0f, ink_grey, paper_grey));
}

GridLines grid_lines(Pix& grey, double dpi) {
    const Picture black = binary(grey);
    const int length = pixels(shortest_rule, dpi), gap = pixels(bridged_gap, dpi);
    const int thickest = pixels(thickest_rule, dpi);
    const Picture across = runs(*black, true, length, gap);
    const Picture down = runs(*black, false, length, gap);
    GridLines lines;
    add_rulings(*across, true, thickest, lines.rulings);
    add_rulings(*down, false, thickest, lines.rulings);
    lines.mask = checked(pixOr(nullptr, across.get(), down.get()));
    return lines;
}

std::vector<InkBox> unread_ink(Pix& grey, const std::vector<InkBox>& read, double dpi) {
    const Picture black = binary(grey);
    const int pad = pixels(read_margin, dpi);
    for (const InkBox& box : read) {
        BOX* area = boxCreate(box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad);
        pixClearInRect(black.get(), area);
        boxDestroy(&area);
    }
    // Letters of one word joined, words and lines kept apart.
    const Picture words = checked(pixCloseSafeBrick(nullptr, black.get(), pixels(letter_gap, dpi),
                                                    pixels(letter_gap / 3, dpi)));
    std::vector<InkBox> unread;
    BOXA* boxes = pixConnCompBB(words.get(), 8);
    if (boxes == nullptr)
        return unread;
    const int lowest = pixels(lowest_text, dpi), highest = pixels(highest_text, dpi);
    for (int i = 0; i < boxaGetCount(boxes) && unread.size() < most_unread; ++i) {
        InkBox box;
        boxaGetBoxGeometry(boxes, i, &box.x, &box.y, &box.width, &box.height);
        if (box.height >= lowest && box.height <= highest)
            unread.push_back(box);
    }
    boxaDestroy(&boxes);
    return unread;
}

Picture piece_of(Pix& grey, const InkBox& box, int margin) {
    BOX* area = boxCreate(box.x, box.y, box.width, box.height);
    Pix* cut = pixClipRectangle(&grey, area, nullptr);
    boxDestroy(&area);
    const Picture piece = checked(cut);
    return checked(pixAddBorder(piece.get(), margin, 255));
}

void paint_out(Pix& grey, Pix& mask) {
    const Picture wider = checked(pixDilateBrick(nullptr, &mask, 5, 5));
    pixPaintThroughMask(&grey, wider.get(), 0, 0, 255);
}

} // namespace reader
