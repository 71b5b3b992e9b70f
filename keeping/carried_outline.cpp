#include "keeping/carried_outline.h"

#include "keeping/foreign_copy.h"

#include <set>
#include <vector>

namespace keeping {

namespace {

struct Bookmark {
    QPDFObjectHandle item; // in the source; the outline root for the first bookmark
    std::vector<size_t> kids{};
    QPDFObjectHandle copy{}; // in the target
    int shown = 0;           // lines its open descendants show
    bool stays = false;
};

// The outline tree in breadth-first order: kids always come after their parent, and the kids
// of one parent are consecutive and in their own order.
std::vector<Bookmark> read_outline(QPDFObjectHandle root) {
    if (!root.isDictionary())
        return {};
    std::vector<Bookmark> tree{{.item = root}};
    std::set<QPDFObjGen> seen;
    if (root.isIndirect())
        seen.insert(root.getObjGen());
    for (size_t parent = 0; parent < tree.size(); ++parent) {
        auto kid = tree[parent].item.getKey("/First");
        while (kid.isDictionary() && (!kid.isIndirect() || seen.insert(kid.getObjGen()).second)) {
            tree[parent].kids.push_back(tree.size());
            tree.push_back({.item = kid});
            kid = kid.getKey("/Next");
        }
    }
    return tree;
}

bool opens(QPDFObjectHandle item) {
    auto count = item.getKey("/Count");
    return count.isInteger() && count.getIntValue() > 0;
}

class OutlineCopier {
  public:
    OutlineCopier(QPDF& target, QPDF& source, const DestinationTranslator& translator)
        : target_(target), source_(source), translator_(translator) {}

    // Copies the bookmarks under `tree[0]` as the last children of `root`; returns the lines
    // they add to the open outline.
    int append(std::vector<Bookmark>& tree, QPDFObjectHandle root) {
        for (size_t i = tree.size(); i-- > 1;)
            settle(tree, i);
        tree[0].copy = root;
        for (size_t parent = 0; parent < tree.size(); ++parent)
            for (const size_t kid : tree[parent].kids)
                if (tree[kid].stays)
                    link_last_child(tree[parent].copy, tree[kid].copy);
        return visible_lines(tree);
    }

  private:
    // Decides, kids first, whether a bookmark stays, and makes its copy when it does.
    void settle(std::vector<Bookmark>& tree, size_t index) {
        auto& bookmark = tree[index];
        auto copy = QPDFObjectHandle::newDictionary();
        bool leads = carry_target(bookmark.item, copy);
        for (const size_t kid : bookmark.kids)
            leads = leads || tree[kid].stays;
        if (!leads)
            return;
        auto title = bookmark.item.getKey("/Title");
        copy.replaceKey(
            "/Title", QPDFObjectHandle::newString(title.isString() ? title.getStringValue() : ""));
        for (const char* style : {"/C", "/F"})
            if (bookmark.item.hasKey(style))
                copy.replaceKey(style, copy_into(target_, source_, bookmark.item.getKey(style)));
        bookmark.copy = target_.makeIndirectObject(copy);
        bookmark.stays = true;
    }

    // Puts the jump of `item` into `copy`; false when it has none that still leads somewhere.
    bool carry_target(QPDFObjectHandle item, QPDFObjectHandle copy) {
        auto destination = goto_destination(item);
        if (!destination.isInitialized()) {
            if (!item.hasKey("/A"))
                return false;
            copy.replaceKey("/A", copy_into(target_, source_, item.getKey("/A")));
            return true;
        }
        auto translated = translator_.translate(destination);
        if (translated.isNull())
            return false;
        copy.replaceKey("/Dest", translated);
        return true;
    }

    // Sets the /Count of every copy with kids; returns the lines the copies show at the top.
    static int visible_lines(std::vector<Bookmark>& tree) {
        // Kids come after their parent, so counting backwards finds every kid counted.
        for (size_t i = tree.size(); i-- > 0;) {
            auto& bookmark = tree[i];
            if (i > 0 && !bookmark.stays)
                continue;
            int shown = 0;
            for (const size_t kid : bookmark.kids)
                if (tree[kid].stays)
                    shown += 1 + (opens(tree[kid].item) ? tree[kid].shown : 0);
            bookmark.shown = shown;
            if (i > 0 && shown > 0)
                bookmark.copy.replaceKey(
                    "/Count", QPDFObjectHandle::newInteger(opens(bookmark.item) ? shown : -shown));
        }
        return tree[0].shown;
    }

    static void link_last_child(QPDFObjectHandle parent, QPDFObjectHandle child) {
        child.replaceKey("/Parent", parent);
        auto last = parent.getKey("/Last");
        if (last.isDictionary()) {
            last.replaceKey("/Next", child);
            child.replaceKey("/Prev", last);
        } else {
            parent.replaceKey("/First", child);
        }
        parent.replaceKey("/Last", child);
    }

    QPDF& target_;
    QPDF& source_;
    const DestinationTranslator& translator_;
};

// The outline dictionary of `target`'s catalog, created when it has none.
QPDFObjectHandle outline_root(QPDF& target) {
    auto root = target.getRoot().getKey("/Outlines");
    if (root.isDictionary())
        return root;
    root = target.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
    target.getRoot().replaceKey("/Outlines", root);
    return root;
}

} // namespace

void append_outline(QPDF& target, QPDF& source, const DestinationTranslator& translator) {
    auto tree = read_outline(source.getRoot().getKey("/Outlines"));
    if (tree.size() <= 1)
        return;
    auto root = outline_root(target);
    const int shown = OutlineCopier(target, source, translator).append(tree, root);
    auto count = root.getKey("/Count");
    const int before = count.isInteger() ? count.getIntValueAsInt() : 0;
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(before + shown));
}

} // namespace keeping
