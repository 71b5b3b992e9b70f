#include "pages/page_replacement.h"

#include "keeping/kept_document.h"
#include "keeping/kept_structure.h"
#include "platform/pdf_writer.h"

#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>

namespace pages {

namespace {

struct Swap {
    QPDFPageObjectHelper base_page;
    QPDFPageObjectHelper replacement_page;
};

// Form fields whose every widget lies on a page about to be replaced.
std::set<QPDFObjGen> fields_only_on(QPDF& pdf, QPDFAcroFormDocumentHelper& form,
                                    const std::set<QPDFObjGen>& replaced_pages) {
    std::set<QPDFObjGen> on_replaced;
    std::set<QPDFObjGen> on_kept;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        auto& fields =
            replaced_pages.count(page.getObjectHandle().getObjGen()) ? on_replaced : on_kept;
        for (auto& widget : form.getWidgetAnnotationsForPage(page))
            fields.insert(form.getFieldForAnnotation(widget)
                              .getTopLevelField()
                              .getObjectHandle()
                              .getObjGen());
    }
    for (const auto& field : on_kept)
        on_replaced.erase(field);
    return on_replaced;
}

// A replacement read from the base's own file names fonts and images the base holds already:
// the copied page draws with the base's, so they are not written twice.
void draw_with_base_objects(QPDF& base, QPDFObjectHandle copied_resources,
                            QPDFObjectHandle replacement_resources) {
    if (!copied_resources.isDictionary() || !replacement_resources.isDictionary())
        return;
    for (auto& [kind, entries] : replacement_resources.ditems()) {
        auto copied_entries = copied_resources.getKey(kind);
        if (!entries.isDictionary() || !copied_entries.isDictionary())
            continue;
        for (auto& [name, entry] : entries.ditems())
            if (entry.isIndirect())
                copied_entries.replaceKey(name, base.getObject(entry.getObjGen()));
    }
}

// Puts the content of `replacement_page` into the page object of `base_page`: every reference
// to that page (page tree, bookmarks, links, page labels by index) now reaches the new content.
void swap_in(QPDF& base, const Swap& swap, bool same_file) {
    auto base_object = swap.base_page.getObjectHandle();
    auto replacement_object = swap.replacement_page.getObjectHandle();
    auto copy = base.copyForeignObject(replacement_object);
    if (same_file)
        draw_with_base_objects(base, copy.getKey("/Resources"),
                               replacement_object.getKey("/Resources"));
    copy.replaceKey("/Parent", base_object.getKey("/Parent"));
    base.swapObjects(copy.getObjGen(), base_object.getObjGen());
}

bool tagged(QPDF& pdf) {
    return pdf.getRoot().getKey("/StructTreeRoot").isDictionary();
}

// The base's structure tree loses the elements of the replaced pages and takes in those of the
// replacement pages, so a screen reader reads what the pages now show.
void rebuild_structure(QPDF& base, const std::vector<QPDFPageObjectHelper>& kept_pages,
                       QPDF& replacement, const std::vector<keeping::Landing>& landed,
                       const std::map<QPDFObjGen, QPDFObjectHandle>& landed_annotations) {
    if (!tagged(base) && !tagged(replacement))
        return;
    std::vector<keeping::Landing> kept;
    for (const auto& page : kept_pages)
        kept.push_back({page.getObjectHandle(), page.getObjectHandle()});
    keeping::KeptStructure structure(base);
    structure.carry(base, kept, keeping::annotation_copies(kept));
    structure.carry(replacement, landed, landed_annotations);
    structure.finish();
}

} // namespace

void apply_replacement(platform::pdf::Document& base, platform::pdf::Document& replacement,
                       const std::vector<PageSource>& mapping, const platform::Progress& progress) {
    QPDF& base_pdf = base.qpdf();
    QPDF& replacement_pdf = replacement.qpdf();
    const auto base_pages = base.pages();
    const auto replacement_pages = replacement.pages();
    std::vector<Swap> swaps;
    std::set<QPDFObjGen> replaced;
    std::vector<QPDFPageObjectHelper> kept_pages;
    std::vector<QPDFPageObjectHelper> leaving_pages;
    std::vector<QPDFPageObjectHelper> incoming_pages;
    for (size_t i = 0; i < mapping.size(); ++i) {
        if (!mapping[i].from_replacement) {
            kept_pages.push_back(base_pages[i]);
            continue;
        }
        swaps.push_back({base_pages[i], replacement_pages[static_cast<size_t>(mapping[i].index)]});
        replaced.insert(base_pages[i].getObjectHandle().getObjGen());
        leaving_pages.push_back(base_pages[i]);
        incoming_pages.push_back(swaps.back().replacement_page);
    }
    // Before inherited resources move onto the pages, which would hide that they are shared.
    base.drop_resources_only_used_by(leaving_pages, kept_pages, progress);
    replacement.drop_unused_resources(incoming_pages, progress);
    // A page taken out of its tree must carry what it inherited there.
    base_pdf.pushInheritedAttributesToPage();
    replacement_pdf.pushInheritedAttributesToPage();
    progress.stop_if_asked();

    QPDFAcroFormDocumentHelper base_form(base_pdf);
    if (base_form.hasAcroForm())
        base_form.removeFormFields(fields_only_on(base_pdf, base_form, replaced));
    const bool same_file = base.same_file_as(replacement);
    for (const auto& swap : swaps) {
        progress.stop_if_asked();
        swap_in(base_pdf, swap, same_file);
    }
    base_pdf.updateAllPagesCache();

    QPDFAcroFormDocumentHelper replacement_form(replacement_pdf);
    const bool carries_form = replacement_form.hasAcroForm();
    std::vector<keeping::Landing> landed;
    for (const auto& swap : swaps) {
        auto page = swap.base_page.getObjectHandle();
        if (carries_form)
            base_form.fixCopiedAnnotations(page, swap.replacement_page.getObjectHandle(),
                                           replacement_form);
        landed.push_back({swap.replacement_page.getObjectHandle(), page});
    }
    const auto landed_annotations = keeping::annotation_copies(landed);
    // Copied annotations still name the copies' old objects as their pages and targets.
    keeping::carry_inserted_pages(base_pdf, replacement_pdf, landed);
    rebuild_structure(base_pdf, kept_pages, replacement_pdf, landed, landed_annotations);
}

void write_in_place(platform::pdf::Document& base, const QString& path,
                    const platform::Progress& progress) {
    progress.stop_if_asked();
    platform::pdf::write(
        base, path, [](QPDFWriter& writer) { writer.setPreserveEncryption(true); },
        progress.without_stop());
}

} // namespace pages
