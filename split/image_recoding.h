#pragma once

#include "split/image_preset.h"
#include "split/image_use.h"

#include <cstddef>
#include <optional>
#include <string>

// One picture made smaller, free of the document: pictures are recoded side by side on every
// core while the document itself is only touched by the thread that reads and writes it.
namespace split {

struct ImageJob {
    enum class Data {
        jpeg,    // a DCTDecode stream as it is
        samples, // eight bits a sample, decoded
        bits,    // one bit a pixel, rows padded to whole bytes, decoded
    };
    Data kind = Data::samples;
    std::string data;
    int width = 0;
    int height = 0;
    int components = 1;
    int kept_width = 0; // what its largest drawing needs; its own size when it needs it all
    int kept_height = 0;
    bool may_turn_grey = false;   // DeviceRGB where another colour space is allowed
    int jpeg_quality = 0;         // when coded as JPEG
    std::size_t coded_length = 0; // the bytes the picture takes now
};

struct RecodedImage {
    enum class Coding { dct, g4 };
    Coding coding = Coding::dct;
    std::string data;
    int width = 0;
    int height = 0;
    int components = 1;
};

// The pixels a picture of `pixels` along an axis keeps when drawn across `points` at most:
// all of them unless it has more than the targets allow.
int kept_pixels(int pixels, double points, const Sampling& targets);

// The picture recoded for `targets`, or nothing when the result would not be smaller or the
// picture cannot be read. One-bit pictures are coded losslessly (Group 4) and never resampled.
std::optional<RecodedImage> recode(const ImageJob& job, const ImageTargets& targets);

} // namespace split
