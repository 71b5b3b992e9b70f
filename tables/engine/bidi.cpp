/*
 * Recovers reading order from a line of text given in drawn order. The text is decoded to code
 * points and its letters counted by direction; FriBidi then assigns embedding levels, runs are
 * reversed by level, and brackets in right-to-left runs are mirrored before encoding back to
 * UTF-8.
 */
#include "tables/engine/bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace tables::engine {

namespace {

// Code and level travel together, so each pass of reverse_runs still finds the right level after
// earlier passes have moved the letters.
struct Letter {
    FriBidiChar code;
    FriBidiLevel level;
};

// The embedding levels of `text`, read as a paragraph in `direction`.
std::vector<FriBidiLevel> levels_of(const std::vector<FriBidiChar>& text,
                                    FriBidiParType direction) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size(), 0);
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    // The result is zero on failure; levels of 0 then leave the text in the order it came.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data()))
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
    return levels;
}

// Reordering undone: where drawing reverses runs from the highest level down, reading
// reverses them from the lowest up.
void reverse_runs(std::vector<Letter>& letters) {
    FriBidiLevel highest = 0;
    for (const Letter& letter : letters)
        highest = std::max(highest, letter.level);
    // Drawn as B 1 2 A with levels 1 2 2 1, the line becomes A 2 1 B at level 1, and level 2 turns
    // the number back: A 1 2 B.
    for (FriBidiLevel level = 1; level <= highest; ++level) {
        auto start = letters.begin();
        while (start != letters.end()) {
            start = std::find_if(start, letters.end(),
                                 [&](const Letter& letter) { return letter.level >= level; });
            const auto end = std::find_if(
                start, letters.end(), [&](const Letter& letter) { return letter.level < level; });
            std::reverse(start, end);
            start = end;
        }
    }
}

std::vector<FriBidiChar> code_points(const std::string& utf8) {
    // A code point takes at least one byte in UTF-8, so the byte count is room enough; the resize
    // trims it to the number decoded.
    std::vector<FriBidiChar> text(utf8.size());
    text.resize(static_cast<std::size_t>(
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                   static_cast<FriBidiStrIndex>(utf8.size()), text.data())));
    return text;
}

struct LetterCount {
    std::size_t right_to_left = 0, left_to_right = 0;
};

// Digits, spaces and punctuation count for neither side, so a line full of numbers is judged by
// its few letters.
LetterCount letters_by_direction(const std::vector<FriBidiChar>& text) {
    LetterCount count;
    for (FriBidiChar c : text) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        count.right_to_left += FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
        count.left_to_right += FRIBIDI_IS_LETTER(type) && !FRIBIDI_IS_RTL(type);
    }
    return count;
}

} // namespace

bool mostly_right_to_left(const std::string& text) {
    const LetterCount count = letters_by_direction(code_points(text));
    // A tie, or a text with no letters, gives false.
    return count.right_to_left > count.left_to_right;
}

std::string logical_order(const std::string& visual) {
    const std::vector<FriBidiChar> text = code_points(visual);
    const LetterCount count = letters_by_direction(text);
    if (count.right_to_left == 0)
        return visual;
    // A line mostly in a right-to-left script reads from its right end; its levels are found
    // on the text in that order, which is nearly the order it was written in.
    const bool from_right = count.right_to_left > count.left_to_right;
    std::vector<FriBidiChar> written = text;
    if (from_right)
        std::reverse(written.begin(), written.end());
    const std::vector<FriBidiLevel> levels =
        levels_of(written, from_right ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR);
    std::vector<Letter> letters;
    // Letters stay in drawn order, but for a right-to-left line the levels were computed on the
    // reversed text, so the index is turned round: of 5 letters, the first takes the last level.
    // Without this each letter would get the level of its opposite.
    for (std::size_t i = 0; i < text.size(); ++i)
        letters.push_back({text[i], levels[from_right ? text.size() - 1 - i : i]});
    reverse_runs(letters);
    std::vector<FriBidiChar> logical;
    for (const Letter& letter : letters) {
        // Odd levels are right-to-left. A character without a mirror image is kept as it is.
        FriBidiChar mirrored = letter.code;
        // A bracket drawn in a right-to-left run shows its mirror image.
        if (letter.level % 2 == 1 && fribidi_get_mirror_char(letter.code, &mirrored))
            logical.push_back(mirrored);
        else
            logical.push_back(letter.code);
    }
    // UTF-8 needs at most four bytes for a code point, and FriBidi also writes a closing zero
    // byte; the resize drops that and the unused rest.
    std::string out(4 * logical.size() + 1, '\0');
    out.resize(static_cast<std::size_t>(
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, logical.data(),
                                   static_cast<FriBidiStrIndex>(logical.size()), out.data())));
    return out;
}

} // namespace tables::engine
