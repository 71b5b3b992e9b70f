#pragma once

#include "platform/page_content.h"
#include "tables/engine/settings.h"

#include <string>
#include <vector>

// Glyphs into words and words into text lines, as the reader sees them.
namespace tables::engine {

using platform::page_content::Glyph;

struct Word {
    std::string text;
    double x0, top, x1, bottom;
    double size;
    double spacing; // the character spacing after its last glyph
    bool bold;      // every glyph set in a bold face
};

struct TextLine {
    std::vector<Word> words; // left to right
    double x0, top, x1, bottom;
    double size;       // the typical font size of the line
    double first_size; // the font size of its first glyph: smaller for a footnote's mark
};

// Upright glyphs (rotation 0) into lines from top to bottom.
std::vector<TextLine> text_lines(const std::vector<const Glyph*>& glyphs, const Settings& settings);

// The quarter turn most of the glyphs are written in (0 when there are none).
int main_rotation(const std::vector<const Glyph*>& glyphs);

// The text of glyphs that form one cell, in any one rotation: words joined by a blank, lines
// by a newline. Glyphs written in another direction than most are read in that direction.
std::string cell_text(const std::vector<const Glyph*>& glyphs, const Settings& settings);

} // namespace tables::engine
