/*
 * Builds a PDF in memory whose outline and name tree contain cycles, for checking that code
 * walking them terminates. It starts from a finished three-page document, reads it back, creates
 * the outline items unlinked and then wires them to each other. The name tree is built the same
 * way, and the catalog gets both just before writing.
 */
#include "tests/support/looping_pdf.h"

#include "tests/support/pdf_fixtures.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace fixtures {

namespace {

using Handle = QPDFObjectHandle;

Handle item(QPDF& pdf, const std::string& title, Handle destination) {
    auto object = pdf.makeIndirectObject(Handle::newDictionary());
    object.replaceKey("/Title", Handle::newString(title));
    object.replaceKey("/Dest", destination);
    return object;
}

// A string parsed without a document cannot hold an object reference, so null keeps the place
// until the page is set.
Handle fit(Handle page) {
    auto destination = Handle::parse("[null /Fit]");
    destination.setArrayItem(0, page);
    return destination;
}

} // namespace

std::string looping_pdf() {
    const std::string plain = labelled_pdf(3);
    QPDF pdf;
    // qpdf reads objects from this buffer on demand, so `plain` must outlive `pdf`.
    pdf.processMemoryFile("looping fixture", plain.data(), plain.size());
    std::vector<Handle> p;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
        p.push_back(page.getObjectHandle());

    auto root = pdf.makeIndirectObject(Handle::parse("<< /Type /Outlines /Count 4 >>"));
    auto a = item(pdf, "A", fit(p[0]));
    auto b = item(pdf, "B", fit(p[1]));
    auto c = item(pdf, "C", fit(p[2]));
    auto d = item(pdf, "D", Handle::newString("loop"));
    root.replaceKey("/First", a);
    root.replaceKey("/Last", b);
    for (auto top : {a, b})
        top.replaceKey("/Parent", root);
    a.replaceKey("/Next", b);
    b.replaceKey("/Next", a);
    a.replaceKey("/First", c);
    a.replaceKey("/Last", d);
    a.replaceKey("/Count", Handle::newInteger(2));
    b.replaceKey("/First", c);
    b.replaceKey("/Last", c);
    for (auto kid : {c, d})
        kid.replaceKey("/Parent", a);
    c.replaceKey("/Next", d);
    d.replaceKey("/Next", c);
    c.replaceKey("/First", a);
    c.replaceKey("/Last", a);
    pdf.getRoot().replaceKey("/Outlines", root);

    // Each node that takes part in a loop is an indirect object, so a cycle is written as
    // references and the writer still finishes.
    auto tree = pdf.makeIndirectObject(Handle::newDictionary());
    auto looping_kid = pdf.makeIndirectObject(Handle::newDictionary());
    auto leaf = pdf.makeIndirectObject(Handle::newDictionary());
    auto names = Handle::newArray();
    names.appendItem(Handle::newString("loop"));
    names.appendItem(fit(p[2]));
    leaf.replaceKey("/Names", names);
    // This leaf has both /Names and /Kids, with itself as its kid.
    leaf.replaceKey("/Kids", Handle::newArray(std::vector<Handle>{leaf}));
    looping_kid.replaceKey("/Kids", Handle::newArray(std::vector<Handle>{tree, leaf}));
    tree.replaceKey("/Kids", Handle::newArray(std::vector<Handle>{looping_kid, leaf}));
    auto catalog_names = Handle::newDictionary();
    catalog_names.replaceKey("/Dests", tree);
    pdf.getRoot().replaceKey("/Names", catalog_names);
    return write_to_memory(pdf);
}

} // namespace fixtures
