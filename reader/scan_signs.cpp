#include "reader/scan_signs.h"

namespace reader {

namespace {

// Pictures over at least this share of the page make it a scan.
constexpr double scan_cover = 0.5;
// An invisible text layer with fewer letters and digits than this among its characters is a
// recogniser's noise ("~ ,.' ;i l"), read again; a good one is kept as the page's text.
constexpr double readable_share = 0.7;

bool poor_invisible_text(const ScanSigns& signs) {
    return signs.invisible_glyphs == 0 ||
           static_cast<double>(signs.invisible_letters_digits) <
               readable_share * static_cast<double>(signs.invisible_characters);
}

} // namespace

bool is_scanned(const ScanSigns& signs) {
    return signs.image_cover >= scan_cover && signs.visible_glyphs == 0 &&
           poor_invisible_text(signs);
}

} // namespace reader
