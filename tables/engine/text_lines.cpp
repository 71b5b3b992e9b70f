/*
 * Turns loose glyphs into text lines, and the glyphs of one cell into a string. Glyphs are sorted
 * by estimated baseline and cut into groups, neighbouring groups are joined where one is a raised
 * or lowered script of the other, and each group then becomes a line whose words are split at wide
 * gaps. Grouping takes the glyphs as upright, so the cell path first turns them by their most
 * frequent rotation. The lines it gets back are joined with blanks and newlines.
 */
#include "tables/engine/text_lines.h"
#include "tables/engine/bidi.h"
#include "tables/engine/settings.h"
#include "tables/engine/turn.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tables::engine {

namespace {

// Estimated from the box, with y growing downwards: a box ending at 100 in font size 10 gives 98.
double baseline(const Glyph& glyph) {
    return glyph.bottom - 0.2 * glyph.font_size;
}

// Glyphs must arrive from left to right, because each is measured against the last word only.
// Overlapping glyphs give a negative gap.
void add_glyph(TextLine& line, const Glyph& glyph, const Settings& settings) {
    if (!line.words.empty()) {
        Word& word = line.words.back();
        const double gap = glyph.x0 - word.x1;
        // Letters spaced out by the character spacing still form one word.
        if (gap <= settings.word_break * std::max(glyph.font_size, word.size) + word.spacing) {
            word.text += glyph.text;
            word.x1 = std::max(word.x1, glyph.x1);
            word.top = std::min(word.top, glyph.top);
            word.bottom = std::max(word.bottom, glyph.bottom);
            word.size = std::max(word.size, glyph.font_size);
            // The next gap follows this glyph, so its spacing replaces the earlier one.
            word.spacing = glyph.spacing;
            word.bold = word.bold && glyph.bold;
            return;
        }
    }
    line.words.push_back({glyph.text, glyph.x0, glyph.top, glyph.x1, glyph.bottom, glyph.font_size,
                          glyph.spacing, glyph.bold});
}

// The same glyph drawn again a little aside to look bold; a doubled letter sits a width on.
bool is_overprint(const Glyph& a, const Glyph& b, const Settings& settings) {
    const double width = std::min(a.x1 - a.x0, b.x1 - b.x0);
    return a.text == b.text && std::abs(a.x0 - b.x0) <= settings.overprint_across * width &&
           std::abs(a.top - b.top) < settings.overprint_down * a.font_size;
}

// Needs at least one glyph: the first is kept whatever it is, so `sizes` and the line's words are
// not empty below.
TextLine make_line(std::vector<const Glyph*> glyphs, const Settings& settings) {
    std::sort(glyphs.begin(), glyphs.end(),
              [](const Glyph* a, const Glyph* b) { return a->x0 < b->x0; });
    TextLine line{};
    std::vector<double> sizes;
    const Glyph* previous = nullptr;
    for (const Glyph* glyph : glyphs) {
        if (previous && is_overprint(*previous, *glyph, settings))
            continue;
        add_glyph(line, *glyph, settings);
        sizes.push_back(glyph->font_size);
        // Moves on only past kept glyphs, so a third copy is still compared with the first one
        // drawn.
        previous = glyph;
    }
    // Read before nth_element reorders `sizes`, while the leftmost glyph's size is still in front.
    line.first_size = sizes.front();
    // The median, the upper one for an even count: sizes 6, 10, 10, 12 give 10.
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    line.size = sizes[sizes.size() / 2];
    line.x0 = line.words.front().x0;
    line.x1 = line.words.back().x1;
    line.top = line.words.front().top;
    line.bottom = line.words.front().bottom;
    // The last word need not reach furthest right, nor the first be the tallest, so the bounds are
    // widened over the words.
    for (const Word& word : line.words) {
        line.x1 = std::max(line.x1, word.x1);
        line.top = std::min(line.top, word.top);
        line.bottom = std::max(line.bottom, word.bottom);
    }
    return line;
}

// Glyphs set smaller than `base` and overlapping it from above or below: raised exponents and
// marks, lowered indices, set further off than one line's baselines may differ.
bool is_script_of(const std::vector<const Glyph*>& small, const std::vector<const Glyph*>& base,
                  const Settings& settings) {
    // Both groups must hold a glyph. The largest sizes are compared, so a single full-sized glyph
    // keeps a group from counting as small.
    double small_size = 0, base_size = 0;
    double small_top = small.front()->top, small_bottom = small.front()->bottom;
    double base_top = base.front()->top, base_bottom = base.front()->bottom;
    for (const Glyph* glyph : small) {
        small_size = std::max(small_size, glyph->font_size);
        small_top = std::min(small_top, glyph->top);
        small_bottom = std::max(small_bottom, glyph->bottom);
    }
    for (const Glyph* glyph : base) {
        base_size = std::max(base_size, glyph->font_size);
        base_top = std::min(base_top, glyph->top);
        base_bottom = std::max(base_bottom, glyph->bottom);
    }
    return small_size <= settings.script_size * base_size && small_top < base_bottom &&
           base_top < small_bottom;
}

} // namespace

std::vector<TextLine> text_lines(const std::vector<const Glyph*>& glyphs,
                                 const Settings& settings) {
    std::vector<const Glyph*> sorted = glyphs;
    std::sort(sorted.begin(), sorted.end(),
              [](const Glyph* a, const Glyph* b) { return baseline(*a) < baseline(*b); });
    std::vector<std::vector<const Glyph*>> groups;
    double current_baseline = 0, current_size = 0;
    // The distance is taken from the group's first baseline, not the previous glyph's, so small
    // steps cannot add up and chain separate lines together.
    for (const Glyph* glyph : sorted) {
        // Measured against the larger size, a superscript stays on its line.
        if (groups.empty() || baseline(*glyph) - current_baseline >
                                  settings.same_line * std::max(glyph->font_size, current_size)) {
            groups.emplace_back();
            current_baseline = baseline(*glyph);
            current_size = 0;
        }
        current_size = std::max(current_size, glyph->font_size);
        groups.back().push_back(glyph);
    }
    // Tested both ways round because a raised mark sorts before its base and a lowered index after
    // it. Only the group just above is considered, and a joined group counts as one for the next
    // test.
    std::vector<std::vector<const Glyph*>> joined;
    for (std::vector<const Glyph*>& group : groups) {
        if (!joined.empty() && (is_script_of(group, joined.back(), settings) ||
                                is_script_of(joined.back(), group, settings)))
            joined.back().insert(joined.back().end(), group.begin(), group.end());
        else
            joined.push_back(std::move(group));
    }
    std::vector<TextLine> lines;
    for (std::vector<const Glyph*>& group : joined)
        lines.push_back(make_line(std::move(group), settings));
    return lines;
}

// The mask folds any turn into 0 to 3, so -1 counts as 3. On a tie the lowest rotation wins, which
// also yields 0 for no glyphs.
int main_rotation(const std::vector<const Glyph*>& glyphs) {
    std::array<int, 4> counts{};
    for (const Glyph* glyph : glyphs)
        ++counts[static_cast<std::size_t>(glyph->rotation & 3)];
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

std::string cell_text(const std::vector<const Glyph*>& glyphs, const Settings& settings) {
    const int rotation = main_rotation(glyphs);
    std::vector<Glyph> turned;
    turned.reserve(glyphs.size());
    for (const Glyph* glyph : glyphs)
        turned.push_back(upright(*glyph, rotation));
    // Pointers are taken only once `turned` is filled, and it must not grow while they are in use.
    std::vector<const Glyph*> pointers;
    for (const Glyph& glyph : turned)
        pointers.push_back(&glyph);
    std::string text;
    for (const TextLine& line : text_lines(pointers, settings)) {
        // Words are put together in drawn order, left to right, and the whole line is reordered at
        // once for right-to-left text.
        std::string drawn;
        for (const Word& word : line.words) {
            if (!drawn.empty())
                drawn += ' ';
            drawn += word.text;
        }
        if (!text.empty())
            text += '\n';
        text += logical_order(drawn);
    }
    return text;
}

} // namespace tables::engine
