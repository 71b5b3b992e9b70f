#pragma once

#include "platform/new_sheet.h"

#include <string>
#include <vector>

// The module's writing of new workbooks with libxlsxwriter (see platform/workbook_module.h).
namespace platform::workbook {

void write_new_workbook(const std::string& file, const std::vector<NewSheet>& sheets);

} // namespace platform::workbook
