#include "split/image_preset.h"

#include <stdexcept>

namespace split {

std::optional<ImagePreset> image_preset_named(std::string_view name) {
    if (name == "lossless")
        return ImagePreset::lossless;
    if (name == "print")
        return ImagePreset::print;
    if (name == "email")
        return ImagePreset::email;
    return std::nullopt;
}

ImageTargets image_targets(ImagePreset preset) {
    switch (preset) {
    case ImagePreset::print:
        // A drawing kept losslessly stays so: at print size its edges would show JPEG's ringing.
        return {.pictures = {.ppi = 300, .resample_factor = 1.1, .jpeg_quality = 85},
                .scans = {.ppi = 300, .resample_factor = 1.1, .jpeg_quality = 85},
                .kept_size_quality = 85,
                .subsampled_colour = false,
                .recode_unresampled = false};
    case ImagePreset::email:
        // A picture somewhat above 150 ppi (a 200 dpi scan) keeps its pixels: averaging its
        // scanner noise away costs more of its look than the bytes it saves, and a lower quality
        // would turn that noise into blocks. A scanned page keeps 200 ppi, the least at which
        // the text recogniser still reads small type as it read the source; brought down, its
        // noise averaged away, it takes a low quality well (measured on scanned tables and on
        // Ghostscript's /ebook sizes: bench/reduce_images.sh).
        return {.pictures = {.ppi = 150, .resample_factor = 1.5, .jpeg_quality = 60},
                .scans = {.ppi = 200, .resample_factor = 1.2, .jpeg_quality = 40},
                .kept_size_quality = 60,
                .subsampled_colour = true,
                .recode_unresampled = true};
    case ImagePreset::lossless:
        break;
    }
    throw std::logic_error("the lossless preset keeps every picture");
}

} // namespace split
