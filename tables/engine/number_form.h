#pragma once

#include <optional>
#include <string>

namespace tables::engine {

// A cell text as a spreadsheet importing CSV in the en-US way reads it: its value, the cell
// format that shows it as written, and the digits it holds.
struct NumberForm {
    double value;
    std::string format; // empty: the spreadsheet's general look is the text as written
    std::size_t digits;
};

// Reads a plain decimal number: an optional sign, digits without leading zeros, optionally
// grouped by commas in threes, and an optional fraction ("12", "-3.5", "1,204.50"); in
// brackets for a negative amount ("(31,874)"), with a percent sign after ("2.5%", "(2.6%)")
// or a currency sign before ("$51.24", "-€3", "($12.00)"). Anything else, codes like "0301"
// or "A-17" included, is no number.
std::optional<NumberForm> number_form(const std::string& text);

inline bool has_number_form(const std::string& text) {
    return number_form(text).has_value();
}

} // namespace tables::engine
