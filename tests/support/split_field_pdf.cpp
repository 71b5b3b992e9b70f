/*
 * Builds a PDF in memory whose single form field is shown on two pages. split_field_pdf loads the
 * pages that labelled_pdf makes, creates the field, and has add_widget tie a widget to it on the
 * first and on the last page.
 */
#include "tests/support/split_field_pdf.h"

#include "tests/support/pdf_fixtures.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace fixtures {

namespace {

void add_widget(QPDF& pdf, QPDFObjectHandle field, QPDFPageObjectHelper page) {
    auto widget = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Widget /Rect [72 300 300 330] /F 4 >>"));
    widget.replaceKey("/Parent", field);
    widget.replaceKey("/P", page.getObjectHandle());
    field.getKey("/Kids").appendItem(widget);
    // A new array replaces the page's /Annots, so annotations listed there before are dropped.
    auto annotations = QPDFObjectHandle::newArray();
    annotations.appendItem(widget);
    page.getObjectHandle().replaceKey("/Annots", annotations);
}

} // namespace

std::string split_field_pdf(int pages) {
    // Has to outlive pdf, which reads objects from this buffer as they are needed.
    const auto source = labelled_pdf(pages);
    QPDF pdf;
    pdf.processMemoryFile("split field", source.data(), source.size());
    auto field = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /FT /Tx /T (split) /V (Bo) /DA (/Helv 12 Tf 0 g) /Kids [] >>"));
    const auto all = QPDFPageDocumentHelper(pdf).getAllPages();
    add_widget(pdf, field, all.front());
    add_widget(pdf, field, all.back());
    auto form = QPDFObjectHandle::parse("<< /Fields [] >>");
    form.getKey("/Fields").appendItem(field);
    pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(form));
    return write_to_memory(pdf);
}

} // namespace fixtures
