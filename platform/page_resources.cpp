#include "platform/page_resources.h"

#include <deque>
#include <exception>
#include <set>
#include <string>

namespace platform::pdf {

namespace {

// Marks `dictionary` as seen; true when it is indirect and was seen before.
bool seen_before(QPDFObjectHandle dictionary, std::set<QPDFObjGen>& seen) {
    return dictionary.isIndirect() && !seen.insert(dictionary.getObjGen()).second;
}

// Appearance streams of `annotation`: /N, /R and /D, each a stream or a dictionary of states.
bool appearances_have_resources(QPDFObjectHandle annotation) {
    auto appearances = annotation.getKey("/AP");
    if (!appearances.isDictionary())
        return true;
    for (const auto& kind : {"/N", "/R", "/D"}) {
        auto appearance = appearances.getKey(kind);
        std::vector<QPDFObjectHandle> streams;
        if (appearance.isStream())
            streams.push_back(appearance);
        else if (appearance.isDictionary())
            for (auto& [state, stream] : appearance.ditems())
                if (stream.isStream())
                    streams.push_back(stream);
        for (auto& stream : streams)
            if (!stream.getDict().getKey("/Resources").isDictionary())
                return false;
    }
    return true;
}

// A Type 3 font without resources of its own draws its glyphs with the page's.
bool fonts_have_resources(QPDFObjectHandle resources) {
    auto fonts = resources.getKey("/Font");
    if (!fonts.isDictionary())
        return true;
    for (auto& [key, font] : fonts.ditems())
        if (font.isDictionary() && font.getKey("/Subtype").isNameAndEquals("/Type3") &&
            !font.getKey("/Resources").isDictionary())
            return false;
    return true;
}

bool draws_only_with_own_resources(QPDFPageObjectHelper& page) {
    auto resources = page.getAttribute("/Resources", false);
    if (!resources.isDictionary() || !fonts_have_resources(resources))
        return false;
    auto annotations = page.getObjectHandle().getKey("/Annots");
    if (annotations.isArray())
        for (auto& annotation : annotations.aitems())
            if (annotation.isDictionary() && !appearances_have_resources(annotation))
                return false;
    return true;
}

// Every name among the operands of a content stream: more than the resources it draws with
// (marked-content tags are names too), which only ever makes a resource look used.
class NameCollector : public QPDFObjectHandle::ParserCallbacks {
  public:
    void handleObject(QPDFObjectHandle object) override {
        if (object.isName())
            names.insert(object.getName());
    }
    void handleEOF() override {}

    std::set<std::string> names;
};

// The resource objects `page`'s content names, by their object numbers.
std::set<QPDFObjGen> named_resources(QPDFPageObjectHelper page) {
    NameCollector collector;
    try {
        page.parseContents(&collector);
    } catch (const std::exception&) {
        return {};
    }
    std::set<QPDFObjGen> named;
    auto resources = page.getAttribute("/Resources", false);
    if (!resources.isDictionary())
        return named;
    for (auto& [kind, entries] : resources.ditems()) {
        if (!entries.isDictionary())
            continue;
        for (const auto& name : collector.names)
            if (auto entry = entries.getKey(name); entry.isIndirect())
                named.insert(entry.getObjGen());
    }
    return named;
}

} // namespace

bool shares_resources(QPDF& pdf) {
    std::set<QPDFObjGen> nodes_seen;
    std::set<QPDFObjGen> dictionaries_seen;
    std::deque<QPDFObjectHandle> queue{pdf.getRoot().getKey("/Pages")};
    while (!queue.empty()) {
        auto node = queue.front();
        queue.pop_front();
        if (node.isIndirect() && !nodes_seen.insert(node.getObjGen()).second)
            continue;
        auto dictionary = node.isStream() ? node.getDict() : node;
        if (!dictionary.isDictionary())
            continue;
        auto kids = dictionary.getKey("/Kids");
        if (kids.isArray()) {
            if (dictionary.hasKey("/Resources"))
                return true;
            for (auto& kid : kids.aitems())
                queue.push_back(kid);
            continue;
        }
        auto resources = dictionary.getKey("/Resources");
        if (!resources.isDictionary())
            continue;
        auto xobjects = resources.getKey("/XObject");
        if (seen_before(resources, dictionaries_seen) || seen_before(xobjects, dictionaries_seen))
            return true;
        if (xobjects.isDictionary())
            for (auto& [key, xobject] : xobjects.ditems())
                if (xobject.isFormXObject())
                    queue.push_back(xobject);
    }
    return false;
}

void drop_unused_resources(QPDFPageObjectHelper& page) {
    if (draws_only_with_own_resources(page))
        page.removeUnreferencedResources();
}

bool staying_pages_use_all_of(const std::vector<QPDFPageObjectHelper>& staying,
                              const std::vector<QPDFPageObjectHelper>& leaving) {
    std::set<QPDFObjGen> unfound;
    for (const auto& page : leaving)
        unfound.merge(named_resources(page));
    for (auto page = staying.begin(); page != staying.end() && !unfound.empty(); ++page)
        for (const auto& found : named_resources(*page))
            unfound.erase(found);
    return unfound.empty();
}

} // namespace platform::pdf
