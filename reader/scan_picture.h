#pragma once

#include "platform/page_content.h"

#include <cstddef>
#include <memory>
#include <vector>

struct Pix;

// A scanned page's picture in grey, as leptonica holds it: straightened, its grid lines read as
// rulings and painted out before its text is recognised.
namespace reader {

struct PictureDeleter {
    void operator()(Pix* picture) const;
};
using Picture = std::unique_ptr<Pix, PictureDeleter>;

// A grey picture from rows of bytes, 0 black to 255 white, `stride` bytes apart.
Picture grey_picture(const unsigned char* rows, int width, int height, std::ptrdiff_t stride);

// The picture turned so that its lines of text lie level; the same picture when no tilt shows.
Picture straightened(Pix& grey);

// The picture with its background, shaded areas included, evened out to white; the text and
// the lines on it stay dark.
Picture whitened(Pix& grey);

// The long dark horizontal and vertical runs of a picture at `dpi`: the rules of a scanned grid,
// in pixels, broken lines bridged, specks, letters and filled areas left out; and where they lie.
struct GridLines {
    std::vector<platform::page_content::Segment> rulings;
    Picture mask; // one bit a pixel, set on the lines
};
GridLines grid_lines(Pix& grey, double dpi);

struct InkBox {
    int x, y, width, height; // pixels
};

// Ink outside the boxes already read that is the size of a line of text, word by word: what the
// layout analysis of a page passed over.
std::vector<InkBox> unread_ink(Pix& grey, const std::vector<InkBox>& read, double dpi);

// The part of the picture inside `box`, with a white margin of `margin` pixels around it.
Picture piece_of(Pix& grey, const InkBox& box, int margin);

// Paints the lines of `mask` white, a little beyond their edges, so the text recogniser does not
// take them for letters.
void paint_out(Pix& grey, Pix& mask);

} // namespace reader
