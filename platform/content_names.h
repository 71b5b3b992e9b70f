#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

// The names a content stream uses, read in one pass over its bytes without building its objects.
namespace platform::pdf {

struct ContentNames {
    // Every name that stands alone among the operands (not inside an array or dictionary).
    std::set<std::string> operands;
    // The last such name before each operator that takes a resource (Tf, Do, gs, cs, CS, scn,
    // SCN, sh, BDC, DP): the resources the content draws with, as qpdf reads them.
    std::set<std::string> resources;
    // Those before Tf and Do alone: the fonts and XObjects it draws with.
    std::set<std::string> fonts_and_xobjects;
};

// The names of `content` (the page's streams joined by a line break, as qpdf joins them), or
// nothing when it holds what qpdf's own parser handles with care: inline images, malformed or
// stray tokens, unbalanced arrays or dictionaries, a dictionary key that is no name or comes
// twice, a whole number too long to read. Callers then ask qpdf, so both answer alike.
std::optional<ContentNames> scan_content_names(std::string_view content);

} // namespace platform::pdf
