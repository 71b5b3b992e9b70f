#include "platform/page_resources.h"

#include "platform/content_names.h"

#include <deque>
#include <exception>
#include <map>
#include <optional>
#include <qpdf/Pl_Buffer.hh>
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

// The page's content streams joined as qpdf joins them to parse them; nothing when qpdf would
// warn on the way (a damaged stream, something else than streams) or could not decode them.
std::optional<std::string> joined_content(QPDFPageObjectHelper& page) {
    auto contents = page.getObjectHandle().getKey("/Contents");
    std::vector<QPDFObjectHandle> streams;
    if (contents.isStream())
        streams.push_back(contents);
    else if (contents.isArray())
        for (auto& item : contents.aitems()) {
            if (!item.isStream())
                return std::nullopt;
            streams.push_back(item);
        }
    else if (!contents.isNull())
        return std::nullopt;
    std::string joined;
    for (auto& stream : streams) {
        if (!joined.empty() && joined.back() != '\n')
            joined += '\n';
        QPDF* owner = stream.getOwningQPDF();
        const size_t warnings = owner ? owner->numWarnings() : 0;
        Pl_Buffer buffer("content");
        try {
            if (!stream.pipeStreamData(&buffer, 0, qpdf_dl_specialized))
                return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (owner && owner->numWarnings() != warnings)
            return std::nullopt;
        auto bytes = buffer.getBufferSharedPointer();
        joined.append(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
    }
    return joined;
}

// The names of `page`'s content read in one light pass, when it can be.
std::optional<ContentNames> content_names(QPDFPageObjectHelper& page) {
    const auto content = joined_content(page);
    return content ? scan_content_names(*content) : std::nullopt;
}

// Every name among the top-level operands of a content stream: more than the resources it
// draws with (marked-content tags are names too), which only ever makes a resource look used.
class NameCollector : public QPDFObjectHandle::ParserCallbacks {
  public:
    void handleObject(QPDFObjectHandle object) override {
        if (object.isName())
            names.insert(object.getName());
    }
    void handleEOF() override {}

    std::set<std::string> names;
};

std::set<std::string> operand_names(QPDFPageObjectHelper page) {
    if (auto names = content_names(page))
        return std::move(names->operands);
    NameCollector collector;
    try {
        page.parseContents(&collector);
    } catch (const std::exception&) {
        return {};
    }
    return std::move(collector.names);
}

// The resource objects of `resources` named by one of `names` (all of them without `names`).
void add_resource_objects(QPDFObjectHandle resources, const std::set<std::string>* names,
                          std::set<QPDFObjGen>& objects) {
    if (!resources.isDictionary())
        return;
    for (auto& [kind, entries] : resources.ditems()) {
        if (!entries.isDictionary())
            continue;
        if (!names) {
            for (auto& [name, entry] : entries.ditems())
                if (entry.isIndirect())
                    objects.insert(entry.getObjGen());
            continue;
        }
        for (const auto& name : *names)
            if (auto entry = entries.getKey(name); entry.isIndirect())
                objects.insert(entry.getObjGen());
    }
}

// The resource objects `page`'s content names, by their object numbers.
std::set<QPDFObjGen> named_resources(QPDFPageObjectHelper page) {
    const auto names = operand_names(page);
    std::set<QPDFObjGen> named;
    add_resource_objects(page.getAttribute("/Resources", false), &names, named);
    return named;
}

// Every resource object the dictionaries of `pages` hold, each dictionary read once.
std::set<QPDFObjGen> offered_resources(const std::vector<QPDFPageObjectHelper>& pages) {
    std::set<QPDFObjGen> dictionaries_seen;
    std::set<QPDFObjGen> offered;
    for (auto page : pages) {
        auto resources = page.getAttribute("/Resources", false);
        if (!seen_before(resources, dictionaries_seen))
            add_resource_objects(resources, nullptr, offered);
    }
    return offered;
}

// qpdf prunes the resources of form XObjects too, each in its own way: such pages are left to it.
bool draws_form_xobjects(QPDFPageObjectHelper& page, std::map<QPDFObjGen, bool>& known) {
    auto resources = page.getAttribute("/Resources", false);
    if (!resources.isDictionary() || !resources.hasKey("/XObject"))
        return false;
    auto xobjects = resources.getKey("/XObject");
    if (!xobjects.isDictionary())
        return true;
    if (xobjects.isIndirect())
        if (auto found = known.find(xobjects.getObjGen()); found != known.end())
            return found->second;
    bool forms = false;
    for (auto& [key, xobject] : xobjects.ditems())
        forms = forms || xobject.isFormXObject();
    if (xobjects.isIndirect())
        known[xobjects.getObjGen()] = forms;
    return forms;
}

// What qpdf's removeUnreferencedResources does to a page without form XObjects, from names
// read in one light pass: the page gets its own copies of its resources and of their /Font
// and /XObject dictionaries, which keep the entries the content draws with. A font or
// XObject the content draws with that the page lacks makes qpdf keep them all.
void keep_named_resources(QPDFPageObjectHelper& page, const ContentNames& names) {
    auto resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary())
        return;
    std::vector<QPDFObjectHandle> copies;
    std::set<std::string> known;
    for (const auto& kind : {"/Font", "/XObject"}) {
        auto entries = resources.getKey(kind);
        if (!entries.isDictionary())
            continue;
        copies.push_back(resources.replaceKeyAndGetNew(kind, entries.shallowCopy()));
        known.merge(copies.back().getKeys());
    }
    for (const auto& name : names.fonts_and_xobjects)
        if (!known.count(name))
            return;
    for (auto& copy : copies)
        for (const auto& key : copy.getKeys())
            if (!names.resources.count(key))
                copy.removeKey(key);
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

void UnusedResources::drop_from(QPDFPageObjectHelper& page) {
    if (!draws_only_with_own_resources(page))
        return;
    const auto names = draws_form_xobjects(page, forms_known_) ? std::nullopt : content_names(page);
    if (names)
        keep_named_resources(page, *names);
    else
        page.removeUnreferencedResources();
}

bool staying_pages_use_all_of(const std::vector<QPDFPageObjectHelper>& staying,
                              const std::vector<QPDFPageObjectHelper>& leaving) {
    std::vector<std::set<QPDFObjGen>> staying_named;
    const auto staying_name_all = [&](std::set<QPDFObjGen> unfound) {
        for (size_t i = 0; i < staying.size() && !unfound.empty(); ++i) {
            if (i == staying_named.size())
                staying_named.push_back(named_resources(staying[i]));
            for (const auto& found : staying_named[i])
                unfound.erase(found);
        }
        return unfound.empty();
    };
    // In a book the first staying pages name every font there is: the leaving pages then need
    // no reading.
    if (staying_name_all(offered_resources(leaving)))
        return true;
    std::set<QPDFObjGen> unfound;
    for (const auto& page : leaving)
        unfound.merge(named_resources(page));
    return staying_name_all(std::move(unfound));
}

} // namespace platform::pdf
