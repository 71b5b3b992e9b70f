#include "keeping/form_page_appender.h"

#include "platform/pdf_error.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <qpdf/QPDFMatrix.hh>
#include <set>
#include <stdexcept>
#include <vector>

namespace keeping {

namespace {

// The annotations of `pages`, all in one array, with how many each page gave. Entries that are
// no annotation dictionary are left out, as qpdf would skip them.
QPDFObjectHandle annotations_of(const std::vector<Landing>& landed, std::vector<size_t>& counts) {
    auto all = QPDFObjectHandle::newArray();
    for (const auto& landing : landed) {
        size_t count = 0;
        auto page = landing.source_page;
        auto annotations = page.getKey("/Annots");
        if (annotations.isArray())
            for (auto& annotation : annotations.aitems())
                if (annotation.isDictionary()) {
                    all.appendItem(annotation);
                    ++count;
                }
        counts.push_back(count);
    }
    return all;
}

// A field of a field tree whose kids are being sorted out.
struct FieldVisit {
    QPDFObjectHandle field;
    std::vector<QPDFObjectHandle> kids;
    size_t next = 0;
    QPDFObjectHandle kept = QPDFObjectHandle::newArray();
};

// Whether `field`, a widget without kids, lies on a copied page; nullopt when it has kids,
// whose visit then starts on `path`. A field seen before counts as holding no widget.
std::optional<bool> widget_placed(QPDFObjectHandle field, const std::set<QPDFObjGen>& placed,
                                  std::set<QPDFObjGen>& seen, std::vector<FieldVisit>& path) {
    if (!seen.insert(field.getObjGen()).second)
        return false;
    auto kids = field.getKey("/Kids");
    if (!kids.isArray())
        return placed.count(field.getObjGen()) > 0;
    path.push_back({.field = field, .kids = kids.getArrayAsVector()});
    return std::nullopt;
}

// Drops from the tree of `top` the widgets that lie on no copied page, which would otherwise
// stay behind in the field with no page to show on; false when no widget is left. The tree is
// walked with a stack of its own, however deep it is.
bool keep_placed_widgets(QPDFObjectHandle top, const std::set<QPDFObjGen>& placed,
                         std::set<QPDFObjGen>& seen) {
    std::vector<FieldVisit> path;
    if (auto known = widget_placed(top, placed, seen, path))
        return *known;
    while (true) {
        auto& visit = path.back();
        if (visit.next < visit.kids.size()) {
            auto kid = visit.kids[visit.next++];
            if (!kid.isDictionary())
                continue;
            if (auto known = widget_placed(kid, placed, seen, path); known && *known)
                path.back().kept.appendItem(kid);
            continue;
        }
        visit.field.replaceKey("/Kids", visit.kept);
        const bool kept = visit.kept.getArrayNItems() > 0;
        const auto field = visit.field;
        path.pop_back();
        if (path.empty())
            return kept;
        if (kept)
            path.back().kept.appendItem(field);
    }
}

} // namespace

FormPageAppender::FormPageAppender(platform::pdf::Document& target)
    : target_(target), target_form_(target.qpdf()) {
    // Read the target's form now: a later first reading would take the copied widgets,
    // not yet joined to any field, for fields of their own and rename the real ones.
    target_form_.getFormFields();
}

std::vector<Landing> FormPageAppender::append(platform::pdf::Document& source,
                                              const std::vector<QPDFPageObjectHelper>& pages,
                                              const platform::Progress& progress) {
    source.drop_unused_resources(pages, progress);
    const auto copies = platform::pdf::append_pages(target_, pages, progress);
    std::vector<Landing> landed;
    landed.reserve(pages.size());
    for (size_t i = 0; i < pages.size(); ++i)
        landed.push_back({pages[i].getObjectHandle(), copies[i]});
    QPDFAcroFormDocumentHelper source_form(source.qpdf());
    if (!source_form.hasAcroForm())
        return landed;
    progress.stop_if_asked();
    try {
        carry_fields(source, source_form, landed);
    } catch (const std::exception& error) {
        throw platform::pdf::PdfError(error.what());
    }
    return landed;
}

void FormPageAppender::carry_fields(platform::pdf::Document& source,
                                    QPDFAcroFormDocumentHelper& source_form,
                                    const std::vector<Landing>& landed) {
    // qpdf copies a field once per transformation: transforming the annotations of all the
    // pages together keeps a field with widgets on several pages one field.
    std::vector<size_t> counts;
    auto annotations = annotations_of(landed, counts);
    std::vector<QPDFObjectHandle> copied;
    std::vector<QPDFObjectHandle> fields;
    std::set<QPDFObjGen> unused;
    target_form_.transformAnnotations(annotations, copied, fields, unused, QPDFMatrix(),
                                      &source.qpdf(), &source_form);
    // Each page's share of the copies is found by counting: a skipped annotation would shift it.
    if (copied.size() != static_cast<size_t>(annotations.getArrayNItems()))
        throw std::runtime_error("Could not copy the annotations of the pages");
    std::set<QPDFObjGen> placed;
    auto next = copied.begin();
    for (size_t i = 0; i < landed.size(); ++i) {
        if (counts[i] == 0)
            continue;
        const std::vector<QPDFObjectHandle> own(next,
                                                next + static_cast<std::ptrdiff_t>(counts[i]));
        next += static_cast<std::ptrdiff_t>(counts[i]);
        for (const auto& annotation : own)
            placed.insert(annotation.getObjGen());
        auto copy = landed[i].output_page;
        copy.replaceKey("/Annots", QPDFObjectHandle::newArray(own));
    }
    std::vector<QPDFObjectHandle> shown;
    std::set<QPDFObjGen> seen;
    for (auto& field : fields)
        if (keep_placed_widgets(field, placed, seen))
            shown.push_back(field);
    target_form_.addAndRenameFormFields(shown);
}

} // namespace keeping
