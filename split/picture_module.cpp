#include "split/picture_module.h"

#include "platform/program_module.h"

namespace split {

const PictureModule& picture_module() {
    // Loaded once and never unloaded; a failed load is tried again at the next call.
    static const PictureModule& module = *reinterpret_cast<PictureModuleEntry>(
        platform::module_entry(platform::module_file(GLORVANE_PICTURE_MODULE_FROM_PROGRAMS),
                               picture_module_entry, "picture"))();
    return module;
}

} // namespace split
