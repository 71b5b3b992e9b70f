/*
 * Settles how the text will be drawn and how wide it is. Text that fits WinAnsi is measured from
 * Helvetica-Bold's widths; other text is shaped and its run kept for drawing, so exactly one of
 * win_ansi and unicode is set.
 */
#include "watermark/stamp_text.h"

#include "watermark/helvetica_bold_metrics.h"
#include "watermark/win_ansi.h"

#include <algorithm>

namespace watermark {

namespace {

// The advance width of WinAnsi codes in Helvetica-Bold at 1 point, in ems.
double helvetica_bold_width_em(const std::string& win_ansi) {
    int thousandths = 0;
    // Codes above 127 may be negative as char, hence the cast.
    for (const char code : win_ansi)
        thousandths += helvetica_bold_width(static_cast<unsigned char>(code));
    return thousandths / 1000.0;
}

} // namespace

StampText prepare_stamp_text(const QString& text) {
    StampText prepared;
    prepared.text = text;
    prepared.win_ansi = to_win_ansi(text);
    if (prepared.win_ansi) {
        prepared.width_em = helvetica_bold_width_em(*prepared.win_ansi);
    } else {
        prepared.unicode = std::make_shared<const UnicodeRun>(shape_with_unicode_font(text));
        prepared.width_em = prepared.unicode->width_em();
    }
    prepared.base_width_1pt = std::max(0.0001, prepared.width_em);
    return prepared;
}

} // namespace watermark
