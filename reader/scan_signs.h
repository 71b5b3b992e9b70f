#pragma once

#include <cstddef>

// What tells a scanned page from a page with text: the scanner's picture covers it and it has
// no text of its own, or only an invisible text layer that a poor recogniser left behind.
namespace reader {

struct ScanSigns {
    std::size_t visible_glyphs = 0;
    std::size_t invisible_glyphs = 0;
    std::size_t invisible_characters = 0;     // characters of the invisible glyphs
    std::size_t invisible_letters_digits = 0; // ... of them letters or digits
    double image_cover = 0;                   // share of the page under pictures, up to 1
};

// True when the page's text is to be recognised from its picture.
bool is_scanned(const ScanSigns& signs);

} // namespace reader
