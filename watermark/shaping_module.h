#pragma once

#include "watermark/stamp_bidi_runs.h"
#include "watermark/unicode_font.h"

#include <QString>
#include <string>
#include <vector>

// The shaping module: the only code that uses HarfBuzz, fontconfig and FriBidi, built as a
// shared module of its own (watermark/shaping_module/) and loaded the first time a stamp text
// needs a Unicode font, so that the commands that stamp no such text start without them.
namespace watermark {

// What the module does; see the functions of the same names.
struct ShapingModule {
    UnicodeRun (*shape_with_unicode_font)(const QString& text);
    std::vector<DirectionRun> (*visual_runs)(const std::u32string& text);
};

// The function the module exports, returning its table.
inline constexpr char shaping_module_entry[] = "glorvane_shaping_module";
using ShapingModuleEntry = const ShapingModule* (*)();

// The module, loaded from beside the running program on the first call; throws
// std::runtime_error when it cannot be loaded.
const ShapingModule& shaping_module();

} // namespace watermark
