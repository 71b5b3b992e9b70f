#pragma once

#include <QString>
#include <optional>
#include <string>

namespace watermark {

// The text in WinAnsiEncoding, the encoding the standard fonts are drawn with; nothing when a
// character has no code there or no glyph in Helvetica-Bold (other scripts, most symbols).
std::optional<std::string> to_win_ansi(const QString& text);

} // namespace watermark
