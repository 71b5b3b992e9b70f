/*
 * Exports one function that hands out the module's table of functions. C linkage keeps its name
 * unmangled, so that it can be looked up by the string in shaping_module_entry.
 */
#include "watermark/shaping_module.h"
#include "watermark/shaping_module/shaping.h"

extern "C" const watermark::ShapingModule* glorvane_shaping_module() {
    // Static, so that the returned pointer stays valid after the call.
    static constexpr watermark::ShapingModule module{
        .shape_with_unicode_font = watermark::shaping::shape_text,
        .visual_runs = watermark::shaping::visual_runs,
    };
    return &module;
}
