#pragma once

#include <QString>

namespace watermark {

// A colour as red, green and blue fractions from 0 to 1.
struct Rgb {
    double red = 0;
    double green = 0;
    double blue = 0;
    bool operator==(const Rgb&) const = default;
};

// "#rrggbb" (either case) as fractions; any other string, colour names included, is mid-grey.
Rgb _hex_to_rgb01(const QString& hex_color);

// The colour a fill of `rgb01` at opacity `alpha` shows on white paper.
Rgb _blend_with_white(const Rgb& rgb01, double alpha);

} // namespace watermark
