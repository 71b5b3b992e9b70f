#pragma once

#include <string>
#include <vector>

namespace watermark {

// A stretch of the stamp text written in one direction; `start` and `length` count code points.
struct DirectionRun {
    int start = 0;
    int length = 0;
    bool right_to_left = false;
    bool operator==(const DirectionRun&) const = default;
};

// The runs of `text`, one line, in the order the Unicode bidirectional algorithm places them
// from left to right; the line takes the direction of its first strong letter. Throws
// std::runtime_error when the text cannot be ordered.
std::vector<DirectionRun> visual_runs(const std::u32string& text);

} // namespace watermark
