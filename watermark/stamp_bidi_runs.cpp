/*
 * Finds the runs by passing the text to the shaping module.
 */
#include "watermark/stamp_bidi_runs.h"

#include "watermark/shaping_module.h"

namespace watermark {

std::vector<DirectionRun> visual_runs(const std::u32string& text) {
    return shaping_module().visual_runs(text);
}

} // namespace watermark
