#pragma once

namespace watermark {

// Advance width of a WinAnsiEncoding code in the standard Helvetica-Bold font, in thousandths
// of an em, from Adobe's published font metrics; 0 for a code that has no glyph.
int helvetica_bold_width(unsigned char win_ansi_code);

} // namespace watermark
