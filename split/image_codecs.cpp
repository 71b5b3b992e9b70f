/*
 * Forwards each call unchanged to the object picture_module() returns, so callers of these three
 * functions need not include that module's header themselves.
 */
#include "split/image_codecs.h"

#include "split/picture_module.h"

namespace split {

std::optional<Pixels> decode_jpeg(const std::string& jpeg) {
    return picture_module().decode_jpeg(jpeg);
}

std::string encode_jpeg(const Pixels& pixels, const JpegCoding& coding) {
    return picture_module().encode_jpeg(pixels, coding);
}

std::string encode_g4(const std::string& rows, int width, int height) {
    return picture_module().encode_g4(rows, width, height);
}

} // namespace split
