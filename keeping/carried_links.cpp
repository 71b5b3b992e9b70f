#include "keeping/carried_links.h"

namespace keeping {

namespace {

std::vector<QPDFObjectHandle> annotations_of(QPDFObjectHandle page) {
    std::vector<QPDFObjectHandle> found;
    auto annotations = page.getKey("/Annots");
    if (annotations.isArray())
        for (auto& annotation : annotations.aitems())
            if (annotation.isDictionary())
                found.push_back(annotation);
    return found;
}

bool is_link(QPDFObjectHandle annotation) {
    auto subtype = annotation.getKey("/Subtype");
    return subtype.isName() && subtype.getName() == "/Link";
}

// False when `copy` is a link annotation that leads nowhere now and leaves its page.
bool retarget(QPDFObjectHandle copy, QPDFObjectHandle original,
              const DestinationTranslator& translator) {
    auto destination = goto_destination(original);
    if (!destination.isInitialized())
        return true;
    auto translated = translator.translate(destination);
    if (!translated.isNull()) {
        set_goto_destination(copy, translated);
        return true;
    }
    if (is_link(copy))
        return false;
    copy.removeKey(copy.hasKey("/Dest") ? "/Dest" : "/A");
    return true;
}

void carry_page_links(const Landing& landing, const DestinationTranslator& translator) {
    auto output_page = landing.output_page;
    const auto originals = annotations_of(landing.source_page);
    const auto copies = annotations_of(output_page);
    // Copies are made one for one; should a copy be missing, no pairing is sure, and every
    // jump of the page is dropped rather than guessed.
    static const DestinationTranslator nowhere({});
    const bool paired = originals.size() == copies.size();
    const auto& leads = paired ? translator : nowhere;
    std::vector<QPDFObjectHandle> kept;
    bool dropped = false;
    for (size_t i = 0; i < copies.size(); ++i) {
        auto copy = copies[i];
        if (!retarget(copy, paired ? originals[i] : copy, leads)) {
            dropped = true;
            continue;
        }
        if (copy.hasKey("/P"))
            copy.replaceKey("/P", output_page);
        kept.push_back(copy);
    }
    if (dropped)
        output_page.replaceKey("/Annots", QPDFObjectHandle::newArray(kept));
}

} // namespace

void carry_links(const std::vector<Landing>& landed, const DestinationTranslator& translator) {
    for (const auto& landing : landed)
        carry_page_links(landing, translator);
}

} // namespace keeping
