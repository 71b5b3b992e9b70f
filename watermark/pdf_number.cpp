/*
 * Formats a double with six decimals and trims what is not needed.
 */
#include "watermark/pdf_number.h"

#include <cmath>
#include <cstdio>

namespace watermark {

std::string pdf_number(double value) {
    // Catches values that would round to 0.000000 or -0.000000, and NaN and infinity, which PDF
    // cannot write.
    if (!std::isfinite(value) || std::abs(value) < 5e-7)
        return "0";
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string number = text;
    // 2.500000 becomes 2.5, and 3.000000 becomes "3.", whose point is then dropped.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    return number;
}

} // namespace watermark
