#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace watermark {

struct FontFile {
    std::string path;
    int index = 0; // face within a collection
};

// Some characters of a watermark text have no glyph in the installed fonts; what() is the
// message a user reads, naming them.
class UndrawableText : public std::runtime_error {
  public:
    explicit UndrawableText(const QString& characters);
};

// Characters that shaping leaves undrawn in any font: joiners, direction marks, variation
// selectors, the soft hyphen.
bool drawn_by_no_font(char32_t c);

// The bold sans-serif font that fontconfig ranks best for drawing `text` (its characters
// count before the family) among the fonts that hold every character of it, so no character
// is left out of the stamp. Throws UndrawableText when no installed font holds them all, and
// std::runtime_error when fontconfig cannot be read. On Windows (font_lookup_windows.cpp) the
// ranking is a list of the system's bold sans fonts, then every other font it has.
FontFile find_bold_sans_font(const QString& text);

} // namespace watermark
