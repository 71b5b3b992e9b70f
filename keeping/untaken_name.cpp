/*
 * Finds a free name by putting one candidate after another to `taken`; the search ends only once
 * `taken` returns false.
 */
#include "keeping/untaken_name.h"

namespace keeping {

std::string untaken_name(const std::string& stem,
                         const std::function<bool(const std::string&)>& taken,
                         const std::string& extension) {
    std::string name = stem + extension;
    for (int suffix = 2; taken(name); ++suffix)
        name = stem + "-" + std::to_string(suffix) + extension;
    return name;
}

} // namespace keeping
