#include "watermark/shaping_module/shaping.h"

#include <fribidi.h>
#include <numeric>
#include <stdexcept>

namespace watermark::shaping {

std::vector<DirectionRun> visual_runs(const std::u32string& text) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiStrIndex> order(text.size()); // logical position of each visual one
    std::iota(order.begin(), order.end(), 0);
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // No flags: marks stay where the shaping expects them, after their letters in logical order.
    if (length > 0 && (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length,
                                                            &direction, levels.data()) ||
                       !fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(),
                                             nullptr, order.data())))
        throw std::runtime_error("Cannot order the watermark text");

    std::vector<DirectionRun> runs;
    for (std::size_t v = 0; v < order.size();) {
        const FriBidiLevel level = levels[order[v]];
        const bool right_to_left = FRIBIDI_LEVEL_IS_RTL(level);
        int first = order[v];
        int last = order[v];
        // A run's characters lie side by side, backwards when it runs right to left.
        for (++v; v < order.size() && levels[order[v]] == level &&
                  order[v] == (right_to_left ? first - 1 : last + 1);
             ++v)
            (right_to_left ? first : last) = order[v];
        runs.push_back({first, last - first + 1, right_to_left});
    }
    return runs;
}

} // namespace watermark::shaping
