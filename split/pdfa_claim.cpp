#include "split/pdfa_claim.h"

#include <regex>
#include <string>

namespace split {

int pdfa_part(QPDF& pdf) {
    auto metadata = pdf.getRoot().getKey("/Metadata");
    if (!metadata.isStream())
        return 0;
    std::string xmp;
    try {
        auto data = metadata.getStreamData(qpdf_dl_generalized);
        xmp.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    } catch (const std::exception&) {
        return 0;
    }
    // XMP writes the property as an attribute or as an element.
    static const std::regex part(R"(pdfaid:part\s*(?:=\s*["']|>\s*)([1-9]))");
    std::smatch found;
    return std::regex_search(xmp, found, part) ? std::stoi(found[1].str()) : 0;
}

} // namespace split
