/*
 * Reads a colour string into fractions and mixes a colour with white; a string that fails the
 * checks gives mid-grey, not an error.
 */
#include "watermark/stamp_colour.h"

namespace watermark {

namespace {

int hex_pair(const QString& text, int at) {
    bool ok = false;
    const int value = text.mid(at, 2).toInt(&ok, 16);
    return ok ? value : -1;
}

bool is_hex_digit(QChar c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

Rgb _hex_to_rgb01(const QString& hex_color) {
    const Rgb mid_grey{0.5, 0.5, 0.5};
    if (hex_color.size() != 7 || hex_color[0] != '#')
        return mid_grey;
    // Checked digit by digit because toInt alone would accept a signed pair such as "+5".
    for (int i = 1; i < 7; ++i)
        if (!is_hex_digit(hex_color[i]))
            return mid_grey;
    return {hex_pair(hex_color, 1) / 255.0, hex_pair(hex_color, 3) / 255.0,
            hex_pair(hex_color, 5) / 255.0};
}

Rgb _blend_with_white(const Rgb& rgb01, double alpha) {
    // A channel of 0.5 at alpha 0.2 gives 1 - 0.2 * 0.5 = 0.9.
    auto blend = [alpha](double c) { return 1.0 - alpha * (1.0 - c); };
    return {blend(rgb01.red), blend(rgb01.green), blend(rgb01.blue)};
}

} // namespace watermark
