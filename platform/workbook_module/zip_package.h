#pragma once

#include <map>
#include <string>

// The module's work on .xlsx packages with libzip (see platform/workbook_module.h).
namespace platform::workbook::zip_package {

void check(const std::string& package);
bool has_part(const std::string& package, const std::string& name);
std::string part(const std::string& package, const std::string& name);
std::string with_parts(const std::string& package,
                       const std::map<std::string, std::string>& replaced);

} // namespace platform::workbook::zip_package
