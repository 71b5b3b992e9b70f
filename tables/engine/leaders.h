#pragma once

#include <string>

// Dot leaders ("Revenue .......... 1,204") lead the eye from a label to its amount; they are
// part of neither.
namespace tables::engine {

// The text without its runs of four dots or more (single blanks between the dots allowed), each
// line's ends trimmed of the blanks that stood around them. Three dots are an ellipsis and stay.
std::string without_leaders(const std::string& text);

} // namespace tables::engine
