#pragma once

#include <string>

namespace watermark {

// A number as PDF content writes it: plain decimal, no exponent, no trailing zeros.
std::string pdf_number(double value);

} // namespace watermark
