/*
 * Adds up a shaped text's advances and leaves the shaping to the shaping module.
 */
#include "watermark/unicode_font.h"

#include "watermark/shaping_module.h"

namespace watermark {

double UnicodeRun::width_em() const {
    double width = 0;
    for (const auto& glyph : glyphs)
        width += glyph.shaped_advance;
    // Advances of 600 and 400 give 1.0 at 1000 units.
    return width / units_per_em;
}

UnicodeRun shape_with_unicode_font(const QString& text) {
    return shaping_module().shape_with_unicode_font(text);
}

} // namespace watermark
