#pragma once

#include "split/image_pixels.h"

#include <optional>
#include <string>

// The picture module: the only code that uses libjpeg-turbo and libtiff, built as a shared
// module of its own (split/picture_module/) and loaded the first time Reduce recodes a picture,
// so that the other commands start without them.
namespace split {

// What the module does; see the functions of the same names in split/image_codecs.h.
struct PictureModule {
    std::optional<Pixels> (*decode_jpeg)(const std::string& jpeg);
    std::string (*encode_jpeg)(const Pixels& pixels, const JpegCoding& coding);
    std::string (*encode_g4)(const std::string& rows, int width, int height);
};

// The function the module exports, returning its table.
inline constexpr char picture_module_entry[] = "glorvane_picture_module";
using PictureModuleEntry = const PictureModule* (*)();

// The module, loaded from beside the running program on the first call; throws
// std::runtime_error when it cannot be loaded.
const PictureModule& picture_module();

} // namespace split
