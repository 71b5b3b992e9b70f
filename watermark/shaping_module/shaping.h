#pragma once

#include "watermark/stamp_bidi_runs.h"
#include "watermark/unicode_font.h"

#include <QString>
#include <string>
#include <vector>

// What the shaping module does, behind its table (watermark/shaping_module.h).
namespace watermark::shaping {

// As watermark::visual_runs.
std::vector<DirectionRun> visual_runs(const std::u32string& text);

// As watermark::shape_with_unicode_font.
UnicodeRun shape_text(const QString& text);

} // namespace watermark::shaping
