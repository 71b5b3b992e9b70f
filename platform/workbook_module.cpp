#include "platform/workbook_module.h"

#include "platform/program_module.h"
#include "platform/workbook_error.h"

#include <stdexcept>

namespace platform::workbook {

namespace {

const WorkbookModule& load_module() {
    try {
        const auto entry = reinterpret_cast<ModuleEntry>(module_entry(
            module_file(GLORVANE_WORKBOOK_MODULE_FROM_PROGRAMS), module_entry_name, "workbook"));
        return *entry();
    } catch (const std::runtime_error& error) {
        throw WorkbookError(error.what());
    }
}

} // namespace

const WorkbookModule& workbook_module() {
    // Loaded once and never unloaded; a failed load is tried again at the next call.
    static const WorkbookModule& module = load_module();
    return module;
}

} // namespace platform::workbook
