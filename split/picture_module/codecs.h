#pragma once

#include "split/image_pixels.h"

#include <optional>
#include <string>

// What the picture module does, behind its table (split/picture_module.h): each function as the
// one of the same name in split/image_codecs.h.
namespace split::codecs {

std::optional<Pixels> decode_jpeg(const std::string& jpeg);

std::string encode_jpeg(const Pixels& pixels, const JpegCoding& coding);

std::string encode_g4(const std::string& rows, int width, int height);

} // namespace split::codecs
