#include "pages/merged_outline.h"

#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFOutlineObjectHelper.hh>

namespace pages {

namespace {

// Copies an object of `source` into `target`, mapping references to already copied pages.
// qpdf copies indirect objects only, so a direct one is first made indirect in the source.
QPDFObjectHandle copy_into(QPDF& target, QPDF& source, QPDFObjectHandle object) {
    if (object.isIndirect())
        return target.copyForeignObject(object);
    return target.copyForeignObject(source.makeIndirectObject(object)).shallowCopy();
}

// The outline dictionary of `target`'s catalog, created when it has none.
QPDFObjectHandle outline_root(QPDF& target) {
    auto root = target.getRoot().getKey("/Outlines");
    if (root.isDictionary())
        return root;
    root = target.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
    target.getRoot().replaceKey("/Outlines", root);
    return root;
}

class OutlineCopier {
  public:
    OutlineCopier(QPDF& target, QPDF& source) : target_(target), source_(source) {}

    // Appends copies of `items` as the last children of `parent`; returns how many lines they
    // show when `parent` is open.
    int append_children(QPDFObjectHandle parent, std::vector<QPDFOutlineObjectHelper> items) {
        int visible = 0;
        for (auto& item : items) {
            auto copy = copy_item(item, parent);
            link_last_child(parent, copy);
            visible += 1 + (item.getCount() > 0 ? open_count_of(copy) : 0);
        }
        return visible;
    }

  private:
    QPDFObjectHandle copy_item(QPDFOutlineObjectHelper& item, QPDFObjectHandle parent) {
        auto copy = target_.makeIndirectObject(QPDFObjectHandle::newDictionary());
        copy.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(item.getTitle()));
        copy.replaceKey("/Parent", parent);
        auto item_object = item.getObjectHandle();
        // getDest resolves named destinations, which do not travel with the bookmark.
        auto destination = item.getDest();
        if (!destination.isNull())
            copy.replaceKey("/Dest", copy_into(target_, source_, destination));
        else if (item_object.hasKey("/A"))
            copy.replaceKey("/A", copy_into(target_, source_, item_object.getKey("/A")));
        for (const char* style : {"/C", "/F"})
            if (item_object.hasKey(style))
                copy.replaceKey(style, copy_into(target_, source_, item_object.getKey(style)));
        const int shown = append_children(copy, item.getKids());
        if (shown > 0)
            copy.replaceKey("/Count",
                            QPDFObjectHandle::newInteger(item.getCount() > 0 ? shown : -shown));
        return copy;
    }

    static int open_count_of(QPDFObjectHandle item) {
        auto count = item.getKey("/Count");
        return count.isInteger() && count.getIntValueAsInt() > 0 ? count.getIntValueAsInt() : 0;
    }

    static void link_last_child(QPDFObjectHandle parent, QPDFObjectHandle child) {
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
};

} // namespace

void append_outline(platform::pdf::Document& target, platform::pdf::Document& source) {
    QPDFOutlineDocumentHelper outlines(source.qpdf());
    if (!outlines.hasOutlines())
        return;
    QPDF& target_qpdf = target.qpdf();
    auto root = outline_root(target_qpdf);
    OutlineCopier copier(target_qpdf, source.qpdf());
    const int shown = copier.append_children(root, outlines.getTopLevelOutlines());
    auto count = root.getKey("/Count");
    const int before = count.isInteger() ? count.getIntValueAsInt() : 0;
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(before + shown));
}

} // namespace pages
