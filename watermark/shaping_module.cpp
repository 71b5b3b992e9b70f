#include "watermark/shaping_module.h"

#include "platform/program_module.h"

namespace watermark {

const ShapingModule& shaping_module() {
    // Loaded once and never unloaded; a failed load is tried again at the next call.
    static const ShapingModule& module = *reinterpret_cast<ShapingModuleEntry>(
        platform::module_entry(platform::module_file(GLORVANE_SHAPING_MODULE_FROM_PROGRAMS),
                               shaping_module_entry, "shaping"))();
    return module;
}

} // namespace watermark
