/*
 * Carries what a source's catalog says about the document as a whole into an output: its opening
 * view, its layers and its attached files. The three public functions share no state; each reads
 * the source and writes straight into the output. The opening view needs a translator that already
 * knows where the pages landed. Layers and attachments are merged with what earlier sources left,
 * so the order of the sources decides whose attachment keeps its name.
 */
#include "keeping/kept_catalog.h"

#include "keeping/foreign_copy.h"
#include "keeping/untaken_name.h"

#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <set>
#include <string>
#include <vector>

namespace keeping {

namespace {

bool is_name(QPDFObjectHandle object, const char* name) {
    return object.isName() && object.getName() == name;
}

// `destination` naming its page by the page's object; some producers give the page's number,
// counted from 0, which the copied pages no longer have.
QPDFObjectHandle by_page_object(QPDF& source, QPDFObjectHandle destination) {
    // Names and arrays that already start with a page object go back as they are; only a leading
    // integer is looked up.
    if (!destination.isArray() || destination.getArrayNItems() == 0 ||
        !destination.getArrayItem(0).isInteger())
        return destination;
    const auto pages = QPDFPageDocumentHelper(source).getAllPages();
    const long long number = destination.getArrayItem(0).getIntValue();
    // In a source of 3 pages the numbers 0 to 2 are replaced; -1 or 3 leaves the destination as it
    // was.
    if (number < 0 || number >= static_cast<long long>(pages.size()))
        return destination;
    // A new array is filled, so the source's own destination keeps its number.
    auto named = QPDFObjectHandle::newArray(destination.getArrayAsVector());
    named.setArrayItem(0, pages[static_cast<size_t>(number)].getObjectHandle());
    return named;
}

// The open action as the output knows it; null when it leads to a page left behind.
QPDFObjectHandle carried_open_action(QPDF& output, QPDF& source, QPDFObjectHandle action,
                                     const DestinationTranslator& translator) {
    if (!action.isDictionary())
        return translator.translate(by_page_object(source, action));
    if (!is_name(action.getKey("/S"), "/GoTo"))
        return copy_into(output, source, action);
    auto destination = translator.translate(by_page_object(source, action.getKey("/D")));
    if (destination.isNull())
        return destination;
    auto jump = QPDFObjectHandle::newDictionary();
    jump.replaceKey("/S", QPDFObjectHandle::newName("/GoTo"));
    jump.replaceKey("/D", destination);
    return jump;
}

std::vector<QPDFObjectHandle> array_items(QPDFObjectHandle array) {
    return array.isArray() ? array.getArrayAsVector() : std::vector<QPDFObjectHandle>{};
}

// The layers that `config` (a /D dictionary) shows hidden, of the layers `groups`.
std::vector<QPDFObjectHandle> hidden_layers(QPDFObjectHandle config, QPDFObjectHandle groups) {
    // Under base state /OFF a layer is hidden unless /ON lists it: groups A, B and C with /ON [B]
    // give A and C. Under any other base state the /OFF list is the answer.
    if (!is_name(config.getKey("/BaseState"), "/OFF"))
        return array_items(config.getKey("/OFF"));
    std::set<QPDFObjGen> shown;
    for (auto& group : array_items(config.getKey("/ON")))
        shown.insert(group.getObjGen());
    std::vector<QPDFObjectHandle> hidden;
    for (auto& group : array_items(groups))
        if (!shown.count(group.getObjGen()))
            hidden.push_back(group);
    return hidden;
}

// A key missing in `into` counts as an empty array; one missing in `from` leaves `into` untouched.
void append_items(QPDFObjectHandle into, const char* key, QPDFObjectHandle from) {
    auto added = from.getKey(key);
    if (!added.isArray())
        return;
    auto items = array_items(into.getKey(key));
    for (auto& item : added.aitems())
        items.push_back(item);
    into.replaceKey(key, QPDFObjectHandle::newArray(items));
}

} // namespace

void carry_opening_view(QPDF& output, QPDF& source, const DestinationTranslator& translator) {
    auto from = source.getRoot();
    auto to = output.getRoot();
    for (const char* key : {"/PageMode", "/PageLayout", "/ViewerPreferences"})
        if (from.hasKey(key))
            to.replaceKey(key, copy_into(output, source, from.getKey(key)));
    if (!from.hasKey("/OpenAction"))
        return;
    auto action = carried_open_action(output, source, from.getKey("/OpenAction"), translator);
    if (!action.isNull())
        to.replaceKey("/OpenAction", action);
}

void carry_layers(QPDF& output, QPDF& source) {
    auto properties = source.getRoot().getKey("/OCProperties");
    if (!properties.isDictionary())
        return;
    // The layers are the very objects the copied pages name in their resources.
    auto copy = copy_into(output, source, properties);
    auto existing = output.getRoot().getKey("/OCProperties");
    if (!existing.isDictionary()) {
        output.getRoot().replaceKey("/OCProperties", copy);
        return;
    }
    auto config = existing.getKey("/D");
    auto added_config = copy.getKey("/D");
    if (!config.isDictionary() || !added_config.isDictionary())
        return;
    // Each input's base state holds only for its own layers, so every hidden one is listed.
    auto hidden = hidden_layers(config, existing.getKey("/OCGs"));
    for (auto& group : hidden_layers(added_config, copy.getKey("/OCGs")))
        hidden.push_back(group);
    // The output's /OCGs may grow only after its hidden layers were worked out: under base state
    // /OFF the added layers, absent from its /ON, would otherwise all count as hidden.
    append_items(existing, "/OCGs", copy);
    for (const char* key : {"/Order", "/RBGroups", "/Locked", "/AS"})
        append_items(config, key, added_config);
    // Without /BaseState layers start visible, so the /OFF list written here decides alone and /ON
    // has nothing to add.
    config.removeKey("/BaseState");
    config.removeKey("/ON");
    config.replaceKey("/OFF", QPDFObjectHandle::newArray(hidden));
}

void carry_attachments(QPDF& output, QPDF& source) {
    QPDFEmbeddedFileDocumentHelper from(source);
    if (!from.hasEmbeddedFiles())
        return;
    QPDFEmbeddedFileDocumentHelper to(output);
    for (auto& [name, file] : from.getEmbeddedFiles()) {
        // The suffix goes before the extension: report.pdf splits into report and .pdf, while a
        // name without a dot, or with its last dot in front, stays whole.
        const auto dot = name.rfind('.');
        const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
        const std::string extension = stem.size() == name.size() ? "" : name.substr(dot);
        const std::string used = untaken_name(
            stem, [&](const std::string& taken) { return to.getEmbeddedFile(taken) != nullptr; },
            extension);
        to.replaceEmbeddedFile(
            used, QPDFFileSpecObjectHelper(copy_into(output, source, file->getObjectHandle())));
    }
}

} // namespace keeping
