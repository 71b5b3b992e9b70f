/*
 * Merges the tagged structure of several sources into one tree. For each source, carry copies the
 * elements whose content landed, then moves the parent tree keys on the output pages to a free
 * range, and then renames clashing types and ids. The copies, parent entries, maps and ids gather
 * in members, and finish hangs them below one new root. So carry runs once for each source, in
 * output order, and finish comes after the last.
 */
#include "keeping/kept_structure.h"

#include "keeping/foreign_copy.h"
#include "keeping/untaken_name.h"

#include <algorithm>
#include <optional>
#include <qpdf/QPDFNumberTreeObjectHelper.hh>

namespace keeping {

namespace {

// False for anything but a dictionary, so integers and streams can be passed in too.
bool has_type(QPDFObjectHandle object, const char* type) {
    if (!object.isDictionary())
        return false;
    auto found = object.getKey("/Type");
    return found.isName() && found.getName() == type;
}

// Entries such as /K and /Annots may hold an array, a lone object or nothing; a lone object
// becomes a list of one.
std::vector<QPDFObjectHandle> items_of(QPDFObjectHandle entry) {
    if (entry.isArray())
        return entry.getArrayAsVector();
    if (!entry.isInitialized() || entry.isNull())
        return {};
    return {entry};
}

// Items that are no dictionaries are left out. Source and output pages go through this same
// filter, which keeps their positions comparable in annotation_copies.
std::vector<QPDFObjectHandle> annotation_list(QPDFObjectHandle page) {
    std::vector<QPDFObjectHandle> found;
    for (auto& annotation : items_of(page.getKey("/Annots")))
        if (annotation.isDictionary())
            found.push_back(annotation);
    return found;
}

// Copies the structure elements of one source into the output, each at most once.
class ElementCopier {
  public:
    ElementCopier(QPDF& output, QPDF& source, const std::vector<Landing>& landed,
                  const std::map<QPDFObjGen, QPDFObjectHandle>& annotations)
        : output_(output), source_(source), annotations_(annotations) {
        // emplace keeps the first entry, so for a source page that landed twice the elements name
        // its first copy. The annotations are those the output pages hold now, after links may
        // have been removed.
        for (const auto& landing : landed) {
            pages_.emplace(landing.source_page.getObjGen(), landing.output_page);
            for (auto& annotation : annotation_list(landing.output_page))
                placed_.insert(annotation.getObjGen());
        }
    }

    // A null element with content means that all its content stayed behind, which can make the
    // parent go as well; a null element without content is no element or is still being visited.
    struct Copy {
        QPDFObjectHandle element; // null when the element goes
        bool has_content = false; // marked content or objects anywhere below it
    };

    // `page` is the page its nearest ancestor names. The tree is walked with a stack of its
    // own, so a deep tree costs memory, never the call stack.
    Copy copy(QPDFObjectHandle top, QPDFObjectHandle page) {
        std::vector<Visit> path;
        if (auto known = enter(top, page, path))
            return *known;
        while (true) {
            // This reference is good only until `path` grows or shrinks, so the steps below go
            // back to path.back() after a push or a pop.
            auto& visit = path.back();
            if (visit.next == visit.items.size()) {
                // All kids are done: the element is closed first, then taken off the path, and its
                // result goes to the parent now on top.
                const Copy done = leave(visit);
                path.pop_back();
                if (path.empty())
                    return done;
                adopt(path.back(), done);
                continue;
            }
            // The index moves on before the kid is entered, so the walk resumes at the next
            // sibling when it comes back here.
            auto kid = visit.items[visit.next++];
            if (kid.isInteger() || has_type(kid, "/MCR") || has_type(kid, "/OBJR")) {
                place_content(visit, kid);
            } else if (kid.isDictionary()) {
                // Copied out of the visit because enter may push onto `path`, which can move the
                // visits in memory. When enter returns a known copy it has pushed nothing, so the
                // parent is still on top.
                const auto kid_page = visit.page;
                if (auto known = enter(kid, kid_page, path))
                    adopt(path.back(), *known);
            }
        }
    }

    // The copy of an element already copied; null when it went or was never reached.
    QPDFObjectHandle copy_of(QPDFObjectHandle element) const {
        // Copies are filed by the object number of the source element, which a direct object does
        // not have.
        if (!element.isIndirect())
            return QPDFObjectHandle::newNull();
        auto done = copies_.find(element.getObjGen());
        return done == copies_.end() ? QPDFObjectHandle::newNull() : done->second.element;
    }

  private:
    // An element whose kids are being copied.
    struct Visit {
        QPDFObjectHandle element;
        QPDFObjectHandle page;     // the page it or its nearest ancestor names
        QPDFObjectHandle own_page; // the page it names itself
        // The copy, an empty indirect object until leave fills it; kids can already name it as
        // their /P.
        QPDFObjectHandle out;
        // What goes into /K of the copy, in source order.
        QPDFObjectHandle kids = QPDFObjectHandle::newArray();
        std::vector<QPDFObjectHandle> items{};
        size_t next = 0;
        // Content was found below, whether it landed or not.
        bool content = false;
        // Some of that content landed.
        bool shown = false;
    };

    // The copy of `element` when it is known already (or is no element); otherwise starts its
    // visit on `path`.
    std::optional<Copy> enter(QPDFObjectHandle element, QPDFObjectHandle page,
                              std::vector<Visit>& path) {
        if (!element.isDictionary())
            return Copy{QPDFObjectHandle::newNull(), false};
        if (element.isIndirect()) {
            auto done = copies_.find(element.getObjGen());
            if (done != copies_.end())
                return done->second;
            // Marks the element in progress, so a loop back to it ends.
            copies_[element.getObjGen()] = {QPDFObjectHandle::newNull(), false};
        }
        auto own_page = element.getKey("/Pg");
        // An element without a /Pg of its own takes its ancestor's page for its bare content ids,
        // while own_page stays null so that fill adds no /Pg.
        path.push_back({.element = element,
                        .page = own_page.isDictionary() ? own_page : page,
                        .own_page = own_page,
                        .out = output_.makeIndirectObject(QPDFObjectHandle::newDictionary()),
                        .items = items_of(element.getKey("/K"))});
        return std::nullopt;
    }

    // A marked-content id or a content reference among the kids of `visit`.
    void place_content(Visit& visit, QPDFObjectHandle kid) {
        // Set even when the content turns out not to land: it tells leave that the element had
        // some to lose.
        visit.content = true;
        auto placed = kid.isInteger() ? (landed(visit.page).isNull()
                                             ? QPDFObjectHandle::newNull()
                                             : QPDFObjectHandle::newInteger(kid.getIntValue()))
                                      : content_reference(kid, visit.page);
        if (placed.isNull())
            return;
        visit.kids.appendItem(placed);
        visit.shown = true;
    }

    // A kept child without content does not make its parent shown. A section holding an empty
    // element and a paragraph left behind has content but shows none, so it goes, and the empty
    // element with it.
    static void adopt(Visit& parent, Copy child) {
        parent.content = parent.content || child.has_content;
        if (child.element.isNull())
            return;
        parent.shown = parent.shown || child.has_content;
        child.element.replaceKey("/P", parent.out);
        parent.kids.appendItem(child.element);
    }

    Copy leave(Visit& visit) {
        Copy result{QPDFObjectHandle::newNull(), visit.content};
        // An element goes only when it had content and none of it landed. One that never had
        // content stays, and so does a section with one paragraph landed and one left behind,
        // holding just the first.
        if (!visit.content || visit.shown) {
            fill(visit.out, visit.element, visit.kids, landed(visit.own_page));
            result.element = visit.out;
        }
        // Replaces the in-progress mark, so a later visit and copy_of find the final result.
        if (visit.element.isIndirect())
            copies_[visit.element.getObjGen()] = result;
        return result;
    }

    // The output copy of a source page; null for a page that did not land and for anything that is
    // no indirect object.
    QPDFObjectHandle landed(QPDFObjectHandle page) const {
        if (!page.isIndirect())
            return QPDFObjectHandle::newNull();
        auto found = pages_.find(page.getObjGen());
        return found == pages_.end() ? QPDFObjectHandle::newNull() : found->second;
    }

    // A marked-content or object reference on a landed page, made to name the output's objects;
    // null when its page or its annotation did not reach the output.
    QPDFObjectHandle content_reference(QPDFObjectHandle reference, QPDFObjectHandle page) {
        // The reference's own /Pg comes before the page inherited from the element.
        auto own_page = reference.getKey("/Pg");
        auto out_page = landed(own_page.isDictionary() ? own_page : page);
        if (out_page.isNull())
            return out_page;
        auto out = QPDFObjectHandle::newDictionary();
        out.replaceKey("/Type", copy_into(output_, source_, reference.getKey("/Type")));
        out.replaceKey("/Pg", out_page);
        if (has_type(reference, "/MCR")) {
            // The id stays as it is, since it counts within its content stream and not within the
            // document.
            out.replaceKey("/MCID", copy_into(output_, source_, reference.getKey("/MCID")));
            if (reference.hasKey("/Stm"))
                out.replaceKey("/Stm", copy_into(output_, source_, reference.getKey("/Stm")));
            return out;
        }
        auto object = reference.getKey("/Obj");
        if (!object.isIndirect())
            return QPDFObjectHandle::newNull();
        auto annotation = annotations_.find(object.getObjGen());
        if (annotation != annotations_.end()) {
            // The copy was paired before links were carried and may have left its page since; a
            // reference to it would then name an object on no page.
            if (!placed_.count(annotation->second.getObjGen()))
                return QPDFObjectHandle::newNull();
            out.replaceKey("/Obj", annotation->second);
        } else if (object.isStream()) {
            out.replaceKey("/Obj", copy_into(output_, source_, object));
        } else {
            return QPDFObjectHandle::newNull();
        }
        return out;
    }

    void fill(QPDFObjectHandle out, QPDFObjectHandle element, QPDFObjectHandle kids,
              QPDFObjectHandle out_page) {
        // /Ref names other elements, which may have gone; the tree keys are set here.
        for (auto& [key, value] : element.ditems())
            if (key != "/K" && key != "/P" && key != "/Pg" && key != "/Ref")
                out.replaceKey(key, copy_into(output_, source_, value));
        // An element kept although its own page stayed behind gets no /Pg. Its bare ids were
        // dropped by then, for they counted on that page.
        if (!out_page.isNull())
            out.replaceKey("/Pg", out_page);
        // An array stays an array, and a lone kid stays a lone kid: /K 7 on a landed page is
        // written as 7 again. An element with no kids left gets an empty array.
        if (element.getKey("/K").isArray() || kids.getArrayNItems() != 1)
            out.replaceKey("/K", kids);
        else
            out.replaceKey("/K", kids.getArrayItem(0));
    }

    QPDF& output_;
    QPDF& source_;
    const std::map<QPDFObjGen, QPDFObjectHandle>& annotations_;
    // Output pages by the object number of their source page.
    std::map<QPDFObjGen, QPDFObjectHandle> pages_;
    // Annotations still present on the output pages.
    std::set<QPDFObjGen> placed_;
    // Results by source element, also used to stop loops and second copies.
    std::map<QPDFObjGen, Copy> copies_;
};

// The parent tree entries that the landed pages and what is on them use, under moved keys.
class ParentEntries {
  public:
    // `tree` is the source's parent tree.
    ParentEntries(QPDF& source, QPDFObjectHandle tree, const ElementCopier& copier,
                  long long offset, std::map<long long, QPDFObjectHandle>& entries)
        : tree_(tree.isDictionary() ? tree : QPDFObjectHandle::newDictionary(), source),
          copier_(copier), offset_(offset), entries_(entries) {}

    // Takes an output page whose keys are still the source's numbers; renumber looks them up and
    // moves them.
    void carry_page(QPDFObjectHandle page) {
        renumber(page);
        for (auto& annotation : annotation_list(page))
            if (seen_.insert(annotation.getObjGen()).second)
                renumber(annotation);
        carry_resources(page.getKey("/Resources"));
    }

    // One past the highest key of the source that was carried.
    long long span() const { return span_; }

  private:
    // The form XObjects below `resources`, each once, however deep they nest.
    void carry_resources(QPDFObjectHandle resources) {
        std::vector<QPDFObjectHandle> pending{resources};
        while (!pending.empty()) {
            auto objects = pending.back().isDictionary() ? pending.back().getKey("/XObject")
                                                         : QPDFObjectHandle::newNull();
            pending.pop_back();
            if (!objects.isDictionary())
                continue;
            for (auto& [name, object] : objects.ditems()) {
                // Streams of any kind are renumbered, images as well as forms. The check on seen_
                // also ends the walk when forms contain one another.
                if (!object.isStream() || !seen_.insert(object.getObjGen()).second)
                    continue;
                renumber(object.getDict());
                pending.push_back(object.getDict().getKey("/Resources"));
            }
        }
    }

    // /StructParents leads to the elements of a content stream's marked content, by MCID;
    // /StructParent to the one element an object belongs to.
    void renumber(QPDFObjectHandle holder) {
        for (const char* key : {"/StructParents", "/StructParent"}) {
            auto number = holder.getKey(key);
            if (!number.isInteger())
                continue;
            const long long source_key = number.getIntValue();
            auto entry = carried_entry(source_key);
            // Nothing was carried under this number, and left in place it could name an entry of
            // another source.
            if (entry.isNull()) {
                holder.removeKey(key);
                continue;
            }
            // With offset 10, source key 3 files its entry under 13, raises the span to at least 4
            // and leaves 13 in the holder.
            entries_[source_key + offset_] = entry;
            span_ = std::max(span_, source_key + 1);
            if (offset_ != 0)
                holder.replaceKey(key, QPDFObjectHandle::newInteger(source_key + offset_));
        }
    }

    QPDFObjectHandle carried_entry(long long key) {
        QPDFObjectHandle value;
        if (!tree_.findObject(key, value))
            return QPDFObjectHandle::newNull();
        // A single element, as /StructParent needs it; null when that element went, and then the
        // key goes too.
        if (!value.isArray())
            return copier_.copy_of(value);
        auto elements = QPDFObjectHandle::newArray();
        // Elements that went stay as nulls, because the position is the content id: [A, B, C]
        // without B becomes [A, null, C], and id 2 still finds C.
        for (auto& element : value.aitems())
            elements.appendItem(copier_.copy_of(element));
        return elements;
    }

    QPDFNumberTreeObjectHelper tree_;
    const ElementCopier& copier_;
    long long offset_;
    std::map<long long, QPDFObjectHandle>& entries_;
    std::set<QPDFObjGen> seen_;
    long long span_ = 0;
};

// A name that `into` already holds keeps its value; `renamed` gives the names under which clashing
// keys go in instead.
void merge_map(QPDFObjectHandle into, QPDF& output, QPDF& source, QPDFObjectHandle from,
               const std::map<std::string, std::string>& renamed = {}) {
    if (!from.isDictionary())
        return;
    for (auto& [key, value] : from.ditems()) {
        const auto rename = renamed.find(key);
        const std::string& name = rename == renamed.end() ? key : rename->second;
        if (!into.hasKey(name))
            into.replaceKey(name, copy_into(output, source, value));
    }
}

// The types of a source that the output's role map already gives another role, with the new
// names they take there, so every source's elements keep the roles they had.
std::map<std::string, std::string> clashing_types(QPDFObjectHandle role_map,
                                                  QPDFObjectHandle from) {
    std::map<std::string, std::string> renamed;
    if (!from.isDictionary())
        return renamed;
    for (auto& [key, role] : from.ditems()) {
        // The same type with the same role is no clash and is shared.
        if (!role_map.hasKey(key) || role_map.getKey(key).unparse() == role.unparse())
            continue;
        // The new name must be free in both maps, or it would fall together with another type of
        // this source.
        renamed.emplace(key, untaken_name(key, [&](const std::string& name) {
                            return role_map.hasKey(name) || from.hasKey(name);
                        }));
    }
    return renamed;
}

// The elements below `tops`, each once.
std::vector<QPDFObjectHandle> elements_below(const std::vector<QPDFObjectHandle>& tops) {
    std::vector<QPDFObjectHandle> found;
    std::set<QPDFObjGen> seen;
    // Pushed in reverse so that the first is popped first; the result is in document order, with a
    // parent before its kids.
    std::vector<QPDFObjectHandle> pending(tops.rbegin(), tops.rend());
    while (!pending.empty()) {
        auto element = pending.back();
        pending.pop_back();
        if (!element.isDictionary() || !seen.insert(element.getObjGen()).second)
            continue;
        found.push_back(element);
        auto kids = items_of(element.getKey("/K"));
        for (auto kid = kids.rbegin(); kid != kids.rend(); ++kid)
            if (kid->isIndirect())
                pending.push_back(*kid);
    }
    return found;
}

// Builds a tree of one node, with keys and values in turn. Number and name trees must be sorted,
// so `entries` has to iterate in ascending key order, as a std::map does.
QPDFObjectHandle flat_tree(const char* kind, const auto& entries, auto key_of) {
    auto items = QPDFObjectHandle::newArray();
    for (const auto& [key, value] : entries) {
        items.appendItem(key_of(key));
        items.appendItem(value);
    }
    auto tree = QPDFObjectHandle::newDictionary();
    tree.replaceKey(kind, items);
    return tree;
}

} // namespace

std::map<QPDFObjGen, QPDFObjectHandle> annotation_copies(const std::vector<Landing>& landed) {
    std::map<QPDFObjGen, QPDFObjectHandle> copies;
    for (const auto& landing : landed) {
        const auto originals = annotation_list(landing.source_page);
        const auto copied = annotation_list(landing.output_page);
        // Annotations are paired by position: [a1, a2] and [b1, b2] give a1 to b1 and a2 to b2.
        // Lists of different length could pair strangers, so such a page gives no pairs.
        if (originals.size() != copied.size())
            continue;
        for (size_t i = 0; i < originals.size(); ++i)
            if (originals[i].isIndirect())
                copies.emplace(originals[i].getObjGen(), copied[i]);
    }
    return copies;
}

KeptStructure::KeptStructure(QPDF& output) : output_(output) {}

void KeptStructure::carry(QPDF& source, const std::vector<Landing>& landed,
                          const std::map<QPDFObjGen, QPDFObjectHandle>& annotations) {
    auto catalog = source.getRoot();
    auto language = catalog.getKey("/Lang");
    const std::string source_language = language.isString() ? language.getUTF8Value() : "";
    // The first source sets the document's language even when it names none; the value is then
    // empty and finish writes no /Lang.
    if (first_)
        first_language_ = source_language;
    first_ = false;
    auto root = catalog.getKey("/StructTreeRoot");
    if (!root.isDictionary()) {
        // Keys of a source without a tree would name another source's entries.
        const ElementCopier none(output_, source, {}, annotations);
        // With an empty tree every lookup misses, so carry_page only removes keys and adds nothing
        // to parents_.
        ParentEntries unnumbered(source, QPDFObjectHandle::newNull(), none, 0, parents_);
        for (const auto& landing : landed)
            unnumbered.carry_page(landing.output_page);
        return;
    }
    // Set by the first source that has a structure tree. finish takes an unset value to mean that
    // there is no tree to write.
    if (!mark_info_.isInitialized()) {
        auto marks = catalog.getKey("/MarkInfo");
        mark_info_ = marks.isDictionary() ? copy_into(output_, source, marks)
                                          : QPDFObjectHandle::parse("<< /Marked true >>");
    }
    ElementCopier copier(output_, source, landed, annotations);
    std::vector<QPDFObjectHandle> tops;
    for (auto& top : items_of(root.getKey("/K"))) {
        auto copy = copier.copy(top, QPDFObjectHandle::newNull()).element;
        if (!copy.isNull())
            tops.push_back(copy);
    }
    // The parent entries ask the copier for finished copies, so all the top elements must have
    // been walked before this.
    ParentEntries entries(source, root.getKey("/ParentTree"), copier, next_key_, parents_);
    for (const auto& landing : landed)
        entries.carry_page(landing.output_page);
    // Moves past the highest key carried: from 10 with a span of 4 the next source starts at 14,
    // so keys of two sources never meet.
    next_key_ += entries.span();
    // Worked out before the merge, which files clashing types under their new names; the loop
    // below then gives the elements those names.
    const auto renamed = clashing_types(role_map_, root.getKey("/RoleMap"));
    merge_map(role_map_, output_, source, root.getKey("/RoleMap"), renamed);
    merge_map(class_map_, output_, source, root.getKey("/ClassMap"));
    for (auto& element : elements_below(tops)) {
        auto type = element.getKey("/S");
        if (const auto rename = type.isName() ? renamed.find(type.getName()) : renamed.end();
            rename != renamed.end())
            element.replaceKey("/S", QPDFObjectHandle::newName(rename->second));
        auto id = element.getKey("/ID");
        if (!id.isString())
            continue;
        // Ids must be unique in the one /IDTree of the output, so an id used earlier, by this
        // source or another, gets a new name here.
        const std::string used = untaken_name(
            id.getStringValue(), [&](const std::string& name) { return ids_.count(name) > 0; });
        if (used != id.getStringValue())
            element.replaceKey("/ID", QPDFObjectHandle::newString(used));
        ids_.emplace(used, element);
    }
    // A later input in another language keeps its language on its own part of the tree.
    for (auto& top : tops)
        if (source_language != first_language_ && !top.hasKey("/Lang"))
            top.replaceKey("/Lang", QPDFObjectHandle::newUnicodeString(source_language));
    top_.insert(top_.end(), tops.begin(), tops.end());
}

void KeptStructure::finish() {
    auto catalog = output_.getRoot();
    if (!first_language_.empty())
        catalog.replaceKey("/Lang", QPDFObjectHandle::newUnicodeString(first_language_));
    // No source had a structure tree, so the language is all there is to write.
    if (!mark_info_.isInitialized())
        return;
    auto root = output_.makeIndirectObject(QPDFObjectHandle::newDictionary());
    root.replaceKey("/Type", QPDFObjectHandle::newName("/StructTreeRoot"));
    // The copier leaves /P off the top elements, since their parent exists only now.
    for (auto& top : top_)
        top.replaceKey("/P", root);
    root.replaceKey("/K", QPDFObjectHandle::newArray(top_));
    root.replaceKey("/ParentTree",
                    output_.makeIndirectObject(flat_tree("/Nums", parents_, [](long long key) {
                        return QPDFObjectHandle::newInteger(key);
                    })));
    // Lies above all keys in the tree, as carry moves it past each source's highest.
    root.replaceKey("/ParentTreeNextKey", QPDFObjectHandle::newInteger(next_key_));
    if (!ids_.empty())
        root.replaceKey("/IDTree", output_.makeIndirectObject(
                                       flat_tree("/Names", ids_, [](const std::string& key) {
                                           return QPDFObjectHandle::newString(key);
                                       })));
    if (!role_map_.getKeys().empty())
        root.replaceKey("/RoleMap", role_map_);
    if (!class_map_.getKeys().empty())
        root.replaceKey("/ClassMap", class_map_);
    catalog.replaceKey("/StructTreeRoot", root);
    catalog.replaceKey("/MarkInfo", mark_info_);
}

} // namespace keeping
