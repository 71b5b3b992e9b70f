#pragma once

#include <string>

// A picture's samples, eight bits each, row after row without padding.
namespace split {

struct Pixels {
    int width = 0;
    int height = 0;
    int components = 0; // 1 grey, 3 colour
    std::string samples;
};

// How pixels are coded as JPEG.
struct JpegCoding {
    int quality = 95;               // 1 to 100
    bool subsampled_colour = false; // colour at half resolution (4:2:0)
    bool progressive = false;       // about a tenth fewer bytes, half again the coding time
};

// `from` brought down to `width` x `height` (no larger than it is) by area averaging: each new
// pixel is the mean of the old pixels it covers, in proportion to how much of each it covers.
// Dropping pixels instead would break thin strokes of scanned text.
Pixels resampled(const Pixels& from, int width, int height);

// Whether a colour picture holds only greys, give or take a scanner's colour noise.
bool looks_grey(const Pixels& colour);

// The grey of each colour pixel, by its luma.
Pixels grey_of(const Pixels& colour);

} // namespace split
