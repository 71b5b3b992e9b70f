/*
 * Collects the destinations of a catalog into one list, name tree first and old dictionary second,
 * and writes a table of them back as a one-node tree and a dictionary. Strings and names are kept
 * apart throughout, so the same key may occur once as each kind. Keys are settled in
 * NameTable::add, which has to come before put_into, since that writes just what the table holds
 * at the time.
 */
#include "keeping/named_destinations.h"

#include "keeping/untaken_name.h"

#include <set>

namespace keeping {

namespace {

// `keys` has to belong to one kind and one reading; a key it already holds leaves the list
// unchanged.
void add_first(std::vector<NamedDestination>& all, std::set<std::string>& keys, NameKind kind,
               const std::string& key, QPDFObjectHandle value) {
    if (keys.insert(key).second)
        all.push_back({kind, key, value});
}

void read_tree(QPDFObjectHandle tree, std::vector<NamedDestination>& all) {
    std::set<std::string> keys;
    std::set<QPDFObjGen> seen;
    std::vector<QPDFObjectHandle> pending{tree};
    while (!pending.empty()) {
        auto node = pending.back();
        pending.pop_back();
        // A missing /Dests or a damaged kid is no dictionary and is skipped. Only indirect nodes
        // need remembering, as a loop in the tree has to pass through a reference.
        if (!node.isDictionary() || (node.isIndirect() && !seen.insert(node.getObjGen()).second))
            continue;
        auto names = node.getKey("/Names");
        if (names.isArray()) {
            const int count = names.getArrayNItems();
            // Keys and values alternate. A last key without a value is dropped: of 5 items, the
            // pairs at 0 and 2 are read and item 4 is not.
            for (int i = 0; i + 1 < count; i += 2) {
                auto key = names.getArrayItem(i);
                if (key.isString())
                    add_first(all, keys, NameKind::string, key.getStringValue(),
                              names.getArrayItem(i + 1));
            }
        }
        auto kids = node.getKey("/Kids");
        if (kids.isArray())
            // Last kid first onto the stack, so the tree is read in its own order.
            for (int i = kids.getArrayNItems() - 1; i >= 0; --i)
                pending.push_back(kids.getArrayItem(i));
    }
}

QPDFObjectHandle flat_tree(const std::map<std::string, QPDFObjectHandle>& entries) {
    auto names = QPDFObjectHandle::newArray();
    // Readers search a name tree by sorted keys; the map already iterates in byte order, so
    // appending keeps that order.
    for (const auto& [key, value] : entries) {
        names.appendItem(QPDFObjectHandle::newString(key));
        names.appendItem(value);
    }
    auto tree = QPDFObjectHandle::newDictionary();
    tree.replaceKey("/Names", names);
    return tree;
}

} // namespace

std::vector<NamedDestination> named_destinations_of(QPDF& pdf) {
    std::vector<NamedDestination> all;
    auto root = pdf.getRoot();
    auto names = root.getKey("/Names");
    if (names.isDictionary())
        read_tree(names.getKey("/Dests"), all);
    auto dests = root.getKey("/Dests");
    if (dests.isDictionary()) {
        std::set<std::string> keys;
        for (auto& [key, value] : dests.ditems())
            add_first(all, keys, NameKind::name, key, value);
    }
    return all;
}

std::string NameTable::add(NameKind kind, const std::string& key, QPDFObjectHandle value) {
    auto& table = kind == NameKind::string ? strings_ : names_;
    // Only the table of this kind is asked, so a string never forces a suffix on a name. Links to
    // a renamed destination must use the returned key.
    const std::string used =
        untaken_name(key, [&](const std::string& name) { return table.count(name) > 0; });
    table.emplace(used, value);
    return used;
}

void NameTable::put_into(QPDF& pdf) const {
    auto root = pdf.getRoot();
    auto names = root.getKey("/Names");
    if (!names.isDictionary()) {
        names = QPDFObjectHandle::newDictionary();
        root.replaceKey("/Names", names);
    }
    // The catalog's /Names may hold other trees, such as /EmbeddedFiles, so only its /Dests is
    // touched.
    if (strings_.empty())
        names.removeKey("/Dests");
    else
        names.replaceKey("/Dests", pdf.makeIndirectObject(flat_tree(strings_)));
    // Also drops the dictionary created above when nothing went into it.
    if (names.getKeys().empty())
        root.removeKey("/Names");
    if (names_.empty()) {
        root.removeKey("/Dests");
        return;
    }
    auto dests = QPDFObjectHandle::newDictionary();
    for (const auto& [key, value] : names_)
        dests.replaceKey(key, value);
    root.replaceKey("/Dests", pdf.makeIndirectObject(dests));
}

} // namespace keeping
