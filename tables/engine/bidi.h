#pragma once

#include <string>

namespace tables::engine {

// One line of text as drawn, left to right, put into the order it is read (the Unicode
// bidirectional algorithm undone): right-to-left runs reversed, numbers and Latin inside them
// kept as a reader sees them. Text without right-to-left letters comes back unchanged.
std::string logical_order(const std::string& visual);

// Whether more of the letters of `text` are of a right-to-left script than not.
bool mostly_right_to_left(const std::string& text);

} // namespace tables::engine
