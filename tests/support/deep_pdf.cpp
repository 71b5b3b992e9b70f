/*
 * Builds in memory a PDF whose structure tree and outline nest as deep as the caller asks. chain()
 * makes the nested dictionaries and leaves their keys to the link function; deep_pdf() ties both
 * chains to a two-page document and returns its bytes.
 */
#include "tests/support/deep_pdf.h"

#include "tests/support/pdf_fixtures.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace fixtures {

namespace {

using Handle = QPDFObjectHandle;

// The top of a chain of `depth` dictionaries made by `link`, each the only kid of the one
// before; `last` is the deepest.
template <typename Link> Handle chain(QPDF& pdf, int depth, Handle& last, Link link) {
    Handle top;
    Handle above;
    for (int level = 0; level < depth; ++level) {
        // The items are indirect because kids point back to their parents, and such a loop can be
        // written only through references.
        auto item = pdf.makeIndirectObject(Handle::newDictionary());
        if (above.isInitialized())
            link(above, item);
        else
            top = item;
        above = item;
    }
    // A depth below 1 leaves both handles uninitialized, so deep_pdf needs at least 1.
    last = above;
    return top;
}

} // namespace

std::string deep_pdf(int depth) {
    const std::string plain = labelled_pdf(2);
    QPDF pdf;
    // QPDF reads from this buffer later on, so `plain` must outlive `pdf`.
    pdf.processMemoryFile("deep fixture", plain.data(), plain.size());
    auto page = QPDFPageDocumentHelper(pdf).getAllPages().front().getObjectHandle();

    auto root = pdf.makeIndirectObject(Handle::parse("<< /Type /StructTreeRoot >>"));
    Handle deepest;
    auto top = chain(pdf, depth, deepest, [&](Handle parent, Handle kid) {
        parent.replaceKey("/K", kid);
        kid.replaceKey("/P", parent);
        kid.replaceKey("/S", Handle::newName("/Div"));
    });
    // No link call has the top as its kid, so its own keys are set here.
    top.replaceKey("/S", Handle::newName("/Div"));
    top.replaceKey("/P", root);
    deepest.replaceKey("/Pg", page);
    deepest.replaceKey("/K", Handle::newInteger(0));
    root.replaceKey("/K", top);
    auto parents = Handle::parse("<< /Nums [0 []] >>");
    // Key 0 is the page's /StructParents, and the position in its array is the marked content
    // number, here 0.
    parents.getKey("/Nums").getArrayItem(1).appendItem(deepest);
    root.replaceKey("/ParentTree", pdf.makeIndirectObject(parents));
    root.replaceKey("/ParentTreeNextKey", Handle::newInteger(1));
    page.replaceKey("/StructParents", Handle::newInteger(0));
    pdf.getRoot().replaceKey("/StructTreeRoot", root);
    pdf.getRoot().replaceKey("/MarkInfo", Handle::parse("<< /Marked true >>"));

    auto outline = pdf.makeIndirectObject(Handle::parse("<< /Type /Outlines /Count 1 >>"));
    auto destination = Handle::parse("[null /Fit]");
    destination.setArrayItem(0, page);
    Handle innermost;
    auto first = chain(pdf, depth, innermost, [&](Handle parent, Handle kid) {
        parent.replaceKey("/First", kid);
        parent.replaceKey("/Last", kid);
        // A negative count marks a closed bookmark, so the outline's own /Count stays 1.
        parent.replaceKey("/Count", Handle::newInteger(-1));
        kid.replaceKey("/Parent", parent);
        kid.replaceKey("/Title", Handle::newString("Level"));
        kid.replaceKey("/Dest", destination);
    });
    first.replaceKey("/Title", Handle::newString("Level"));
    first.replaceKey("/Dest", destination);
    first.replaceKey("/Parent", outline);
    outline.replaceKey("/First", first);
    outline.replaceKey("/Last", first);
    pdf.getRoot().replaceKey("/Outlines", outline);
    return write_to_memory(pdf);
}

} // namespace fixtures
