#pragma once

#include <functional>
#include <string>

namespace keeping {

// `stem` followed by `extension` when that name is not taken, else the first of "stem-2",
// "stem-3", ... (each followed by `extension`) that is not.
std::string untaken_name(const std::string& stem,
                         const std::function<bool(const std::string&)>& taken,
                         const std::string& extension = "");

} // namespace keeping
