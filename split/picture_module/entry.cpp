/*
 * Exports one constant table of the codecs, under an unmangled name so that the loader can find it
 * by string.
 */
#include "split/picture_module.h"
#include "split/picture_module/codecs.h"

extern "C" const split::PictureModule* glorvane_picture_module() {
    static constexpr split::PictureModule module{
        .decode_jpeg = split::codecs::decode_jpeg,
        .encode_jpeg = split::codecs::encode_jpeg,
        .encode_g4 = split::codecs::encode_g4,
    };
    return &module;
}
