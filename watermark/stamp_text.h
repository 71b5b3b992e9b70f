#pragma once

#include "watermark/unicode_font.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace watermark {

// The watermark text as the stamp measures and draws it, prepared once per output document:
// in the standard Helvetica-Bold when its encoding holds every character, else with an
// embedded Unicode bold sans font, so other scripts come out as typed.
struct StampText {
    QString text;
    double width_em = 0;                       // advance width at 1 point, in ems
    double base_width_1pt = 0;                 // the same, never below 0.0001
    std::optional<std::string> win_ansi;       // the standard font's codes
    std::shared_ptr<const UnicodeRun> unicode; // when the standard font cannot draw it
};

// `text` is already trimmed and not empty.
StampText prepare_stamp_text(const QString& text);

} // namespace watermark
