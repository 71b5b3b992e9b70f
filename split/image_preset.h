#pragma once

#include <optional>
#include <string_view>

// How far Reduce may go with the pictures of a document.
namespace split {

enum class ImagePreset {
    lossless, // pictures stay byte for byte: only content streams are compressed
    print,    // pictures drawn above 300 ppi come down to 300, high JPEG quality
    email,    // 150 ppi, lower JPEG quality: the size of a document sent by mail
};

// The command line's words for the presets: "lossless", "print", "email".
std::optional<ImagePreset> image_preset_named(std::string_view name);

// How far one kind of picture comes down.
struct Sampling {
    double ppi;             // pixels per inch kept at the largest size a page draws a picture
    double resample_factor; // pictures are resampled only above ppi times this
    int jpeg_quality;       // 1 to 100, for a picture brought down to ppi
};

// What a lossy preset aims at.
struct ImageTargets {
    Sampling pictures;
    Sampling scans;          // pictures a page draws over half its area or more
    int kept_size_quality;   // JPEG quality of a picture recoded at its own size
    bool subsampled_colour;  // JPEG colour at half resolution (4:2:0)
    bool recode_unresampled; // losslessly coded pictures kept at their size become JPEG too
};

// The targets of `print` and `email`; `lossless` has none.
ImageTargets image_targets(ImagePreset preset);

} // namespace split
