#pragma once

#include <QString>
#include <string>
#include <vector>

class QPDF;
class QPDFObjectHandle;

namespace watermark {

// One glyph of a shaped text: its index in the font, its advance there and by shaping (both
// in font units), and the characters it stands for (empty for the later glyphs of a cluster).
struct ShapedGlyph {
    unsigned glyph = 0;
    int font_advance = 0;
    int shaped_advance = 0;
    QString characters;
};

// A text shaped with a Unicode bold sans font found through fontconfig, with the subset of
// that font that draws it. For texts the standard fonts' encoding cannot hold. Each stretch
// of one direction is shaped in that direction; the glyphs run from left to right as drawn.
struct UnicodeRun {
    std::vector<ShapedGlyph> glyphs;
    unsigned units_per_em = 1000;
    std::string font_name;    // PostScript name, with its subset tag
    std::string font_program; // the subset font file
    bool cff_outlines = false;
    int ascent = 0; // font units
    int descent = 0;
    int cap_height = 0;

    // The text's advance width at 1 point, in ems.
    double width_em() const;
};

// Throws std::runtime_error when no font can be found or read.
UnicodeRun shape_with_unicode_font(const QString& text);

// The embedded Type0 font (Identity-H, with a ToUnicode map so the text can be copied) that
// draws `run`, as an indirect object of `pdf`.
QPDFObjectHandle make_type0_font(QPDF& pdf, const UnicodeRun& run);

// The show-text operation drawing `run` with that font: glyph indices, with the shaping's
// adjustments where they differ from the font's own advances.
std::string show_glyphs(const UnicodeRun& run);

} // namespace watermark
