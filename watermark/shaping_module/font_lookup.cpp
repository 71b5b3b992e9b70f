/*
 * Holds what the font searches share: the test for characters that need no glyph, and the error
 * that names the characters no font can draw.
 */
#include "watermark/font_lookup.h"

#include <QStringList>

namespace watermark {

namespace {

// Pads the code to four hex digits, so é is listed as é (U+00E9); a longer code keeps all its
// digits.
QString named_characters(const QString& characters) {
    QStringList names;
    for (const char32_t c : characters.toUcs4())
        names << QString::fromUcs4(&c, 1) + " (U+" +
                     QString::number(c, 16).toUpper().rightJustified(4, '0') + ")";
    return names.join(", ");
}

} // namespace

// Control characters below U+0020, such as tabs and line breaks, count as undrawn too.
bool drawn_by_no_font(char32_t c) {
    return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c < 0x20;
}

UndrawableText::UndrawableText(const QString& characters)
    : std::runtime_error(("No installed font can draw these characters of the watermark text: " +
                          named_characters(characters))
                             .toStdString()) {}

} // namespace watermark
