#pragma once

#include "split/image_pixels.h"

#include <optional>
#include <string>

// The codings Reduce writes pictures in, and the one it reads itself.
namespace split {

// The pixels of a baseline or progressive JPEG holding grey or colour (YCbCr or RGB), as a
// PDF's DCTDecode gives them; nothing for anything else (CMYK, damaged data), which then stays
// as it is.
std::optional<Pixels> decode_jpeg(const std::string& jpeg);

std::string encode_jpeg(const Pixels& pixels, const JpegCoding& coding);

// One-bit rows as a PDF image holds them (each row padded to a whole byte) coded as CCITT
// Group 4, lossless, to be read with /K -1 and /BlackIs1 false: 0 bits stay 0 bits.
std::string encode_g4(const std::string& rows, int width, int height);

} // namespace split
