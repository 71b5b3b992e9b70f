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

// The bold sans-serif font that fontconfig ranks best for drawing `text` (its characters
// count before the family) among the fonts that hold every character of it, so no character
// is left out of the stamp. Throws UndrawableText when no installed font holds them all, and
// std::runtime_error when fontconfig cannot be read.
FontFile find_bold_sans_font(const QString& text);

} // namespace watermark
