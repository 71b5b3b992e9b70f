/*
 * Maps jumps of a source document to their place in an output. Explicit destinations are looked up
 * by the object id of their page, named ones in the tables rename() fills, so renames must precede
 * translation. The two free functions read and replace the jump a link or bookmark holds.
 */
#include "keeping/destination_translator.h"

namespace keeping {

namespace {

bool is_goto(QPDFObjectHandle action) {
    return action.isDictionary() && action.getKey("/S").isName() &&
           action.getKey("/S").getName() == "/GoTo";
}

} // namespace

DestinationTranslator::DestinationTranslator(const std::vector<Landing>& landed) {
    // emplace keeps the first entry: links to a page landed twice lead to its first copy.
    for (const auto& landing : landed)
        pages_.emplace(landing.source_page.getObjGen(), landing.output_page);
}

// A key kept unchanged needs an entry too, since translate() gives null for one it does not find.
void DestinationTranslator::rename(NameKind kind, const std::string& from, const std::string& to) {
    (kind == NameKind::string ? strings_ : names_)[from] = to;
}

QPDFObjectHandle DestinationTranslator::translate(QPDFObjectHandle destination) const {
    if (destination.isString()) {
        auto kept = strings_.find(destination.getStringValue());
        return kept == strings_.end() ? QPDFObjectHandle::newNull()
                                      : QPDFObjectHandle::newString(kept->second);
    }
    if (destination.isName()) {
        auto kept = names_.find(destination.getName());
        return kept == names_.end() ? QPDFObjectHandle::newNull()
                                    : QPDFObjectHandle::newName(kept->second);
    }
    return translate_explicit(destination);
}

QPDFObjectHandle DestinationTranslator::translate_explicit(QPDFObjectHandle destination) const {
    if (destination.isDictionary())
        destination = destination.getKey("/D");
    if (!destination.isArray() || destination.getArrayNItems() == 0)
        return QPDFObjectHandle::newNull();
    auto page = destination.getArrayItem(0);
    // A page given as a number rather than a reference matches nothing and yields null.
    auto landed = page.isIndirect() ? pages_.find(page.getObjGen()) : pages_.end();
    if (landed == pages_.end())
        return QPDFObjectHandle::newNull();
    auto translated = QPDFObjectHandle::newArray();
    translated.appendItem(landed->second);
    // The view parameters are names and numbers; anything else would point into the source.
    for (int i = 1; i < destination.getArrayNItems(); ++i) {
        auto item = destination.getArrayItem(i);
        // A scalar behind a reference is rewritten as a direct value, because the reference
        // belongs to the source. Null stands in for the rest, so later parameters keep their
        // position.
        if (!item.isScalar())
            translated.appendItem(QPDFObjectHandle::newNull());
        else if (item.isIndirect())
            translated.appendItem(QPDFObjectHandle::parse(item.unparseResolved()));
        else
            translated.appendItem(item);
    }
    return translated;
}

QPDFObjectHandle goto_destination(QPDFObjectHandle holder) {
    if (holder.hasKey("/Dest"))
        return holder.getKey("/Dest");
    auto action = holder.getKey("/A");
    if (is_goto(action))
        return action.getKey("/D");
    // Uninitialized means no internal jump; a GoTo without /D gives an initialized null, which
    // translates to nowhere.
    return {};
}

void set_goto_destination(QPDFObjectHandle holder, QPDFObjectHandle destination) {
    if (holder.hasKey("/Dest")) {
        holder.replaceKey("/Dest", destination);
        return;
    }
    // The action may be shared with other holders, so a copy is changed. Without /Dest, the holder
    // must have an /A dictionary.
    auto action = holder.getKey("/A").shallowCopy();
    action.replaceKey("/D", destination);
    holder.replaceKey("/A", action);
}

} // namespace keeping
