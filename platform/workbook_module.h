#pragma once

#include "platform/new_sheet.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The workbook module: the only code that uses libzip and libxlsxwriter, built as a shared
// module of its own (platform/workbook_module/) and loaded the first time a workbook is read or
// written, so the commands that touch no workbook do not load those libraries at start.
namespace platform::workbook {

// The most a package may inflate to, over all its parts: a guard against zip bombs.
inline constexpr std::uint64_t max_inflated_bytes = 256ull * 1024 * 1024;

// What the module does. `package` is a whole .xlsx file (a zip archive) held in memory. Each
// function throws WorkbookError with a sentence fit for a message box.
struct WorkbookModule {
    // Fails unless `package` is a consistent zip archive that inflates to at most
    // max_inflated_bytes.
    void (*check_package)(const std::string& package);
    bool (*has_part)(const std::string& package, const std::string& name);
    // The inflated bytes of one part; fails when it is missing or damaged.
    std::string (*part)(const std::string& package, const std::string& name);
    // The package with `replaced` parts (name to new bytes) in place of the old ones; every
    // other part is copied as it is, compressed bytes included.
    std::string (*with_parts)(const std::string& package,
                              const std::map<std::string, std::string>& replaced);
    // Writes a new workbook of these sheets to `file` (a local path, in the system's encoding).
    void (*write_workbook)(const std::string& file, const std::vector<NewSheet>& sheets);
};

// The function the module exports, returning its table.
inline constexpr char module_entry_name[] = "glorvane_workbook_module";
using ModuleEntry = const WorkbookModule* (*)();

// The module, loaded from beside the running program on the first call; throws WorkbookError
// when it cannot be loaded.
const WorkbookModule& workbook_module();

} // namespace platform::workbook
