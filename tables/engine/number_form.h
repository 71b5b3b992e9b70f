#pragma once

#include <string>

namespace tables::engine {

// Whether `text` is written as a plain decimal number: an optional sign, digits without
// leading zeros, optionally grouped by commas in threes, and an optional fraction
// ("12", "-3.5", "+7", "1,204.50").
bool has_number_form(const std::string& text);

} // namespace tables::engine
