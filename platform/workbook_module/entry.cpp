/*
 * Exports the module's one entry function under C linkage, so its plain name can match
 * module_entry_name; the table it returns is a static constant and stays valid while the module is
 * loaded.
 */
#include "platform/workbook_module.h"
#include "platform/workbook_module/new_workbook.h"
#include "platform/workbook_module/zip_package.h"

extern "C" const platform::workbook::WorkbookModule* glorvane_workbook_module() {
    namespace workbook = platform::workbook;
    static constexpr workbook::WorkbookModule module{
        .check_package = workbook::zip_package::check,
        .has_part = workbook::zip_package::has_part,
        .part = workbook::zip_package::part,
        .with_parts = workbook::zip_package::with_parts,
        .write_workbook = workbook::write_new_workbook,
    };
    return &module;
}
