/*
 * Builds a PDF whose pages share one indirect resource dictionary, and counts the images in a PDF.
 * The optional extras draw images through a form, an annotation and a Type 3 glyph that lack
 * resources of their own. The helpers make these objects, and shared_resources_pdf registers the
 * images they name and attaches each extra to its page.
 */
#include "tests/support/shared_resources_pdf.h"

#include "tests/support/pdf_fixtures.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <random>
#include <set>

namespace fixtures {

namespace {

// The content names /ImForm, but the stream has no /Resources, so the name can only be found in
// the resources of the page that draws the form.
QPDFObjectHandle form_without_resources(QPDF& pdf) {
    auto form = QPDFObjectHandle::newStream(&pdf, "q 100 0 0 100 0 0 cm /ImForm Do Q");
    form.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    form.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    form.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 100 100]"));
    return form;
}

// The font matrix maps 1000 glyph units to 1 text unit, so the image fills a square of the font
// size: 100 points at size 100. Code 97 is the letter a, the only glyph.
QPDFObjectHandle type3_font_without_resources(QPDF& pdf) {
    auto glyph =
        QPDFObjectHandle::newStream(&pdf, "1000 0 d0 q 1000 0 0 1000 0 0 cm /ImGlyph Do Q");
    auto font = QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000]"
        " /FontMatrix [0.001 0 0 0.001 0 0] /Encoding << /Differences [97 /a] >>"
        " /FirstChar 97 /LastChar 97 /Widths [1000] /CharProcs << >> >>");
    font.getKey("/CharProcs").replaceKey("/a", glyph);
    return pdf.makeIndirectObject(font);
}

// The appearance box and /Rect are both 100 x 100, so the appearance is placed without scaling.
QPDFObjectHandle annotation_without_resources(QPDF& pdf) {
    auto appearance = QPDFObjectHandle::newStream(&pdf, "q 100 0 0 100 0 0 cm /ImAnnot Do Q");
    appearance.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    appearance.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    appearance.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 100 100]"));
    auto annotation = QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /Square /Rect [400 400 500 500] /F 4 /AP << >> >>");
    annotation.getKey("/AP").replaceKey("/N", appearance);
    return pdf.makeIndirectObject(annotation);
}

QPDFObjectHandle page_object(QPDF& pdf, QPDFObjectHandle resources, const std::string& content) {
    auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    return pdf.makeIndirectObject(page);
}

} // namespace

// The three extras sit on pages 1, 2 and 3, so a shorter document lacks some of them.
std::string shared_resources_pdf(int pages, int images, int image_bytes, bool outside_drawers) {
    QPDF pdf;
    pdf.emptyPDF();
    std::mt19937 random(2025);
    // Indirect, so the copied dictionary for page 3 still refers to this same set of images.
    auto xobjects = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    for (int i = 0; i < images; ++i)
        xobjects.replaceKey("/Im" + std::to_string(i), random_grey_image(pdf, image_bytes, random));
    if (outside_drawers) {
        for (const auto* name : {"/ImForm", "/ImAnnot", "/ImGlyph"})
            xobjects.replaceKey(name, random_grey_image(pdf, image_bytes, random));
        xobjects.replaceKey("/Fm", form_without_resources(pdf));
    }
    auto fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", pdf.makeIndirectObject(QPDFObjectHandle::parse(
                                "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica"
                                " /Encoding /WinAnsiEncoding >>")));
    auto shared = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    shared.replaceKey("/Font", fonts);
    shared.replaceKey("/XObject", xobjects);
    // The Type 3 font needs a dictionary of its own: in the shared one every page would keep all.
    auto with_type3 = shared.shallowCopy();
    // shallowCopy copies one level only. Without a separate copy of the fonts, /T3 would also land
    // in the dictionary shared by the other pages. If no page uses this dictionary, the writer
    // leaves the Type 3 font out.
    with_type3.replaceKey("/Font", fonts.shallowCopy());
    with_type3.getKey("/Font").replaceKey("/T3", type3_font_without_resources(pdf));

    QPDFPageDocumentHelper document(pdf);
    for (int number = 1; number <= pages; ++number) {
        // Multiplying before the integer division spreads the images evenly: with 10 pages and 3
        // images, pages 1 to 4 show image 0, pages 5 to 7 image 1 and pages 8 to 10 image 2.
        std::string content = "BT /F1 36 Tf 72 684 Td (Page " + std::to_string(number) +
                              ") Tj ET q 200 0 0 200 72 72 cm /Im" +
                              std::to_string((number - 1) * images / pages) + " Do Q\n";
        if (outside_drawers && number == 1)
            content += "q 1 0 0 1 300 300 cm /Fm Do Q\n";
        if (outside_drawers && number == 3)
            content += "BT /T3 100 Tf 300 300 Td (a) Tj ET\n";
        // Only page 3 gets the dictionary with the Type 3 font.
        auto page = page_object(pdf, outside_drawers && number == 3 ? with_type3 : shared, content);
        if (outside_drawers && number == 2)
            page.replaceKey("/Annots", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                           annotation_without_resources(pdf)}));
        document.addPage(QPDFPageObjectHelper(page), false);
    }
    return write_to_memory(pdf);
}

int image_count(const std::string& bytes) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("images", bytes.data(), bytes.size());
    // Collecting object identities counts an image once however many pages draw it. isImage leaves
    // out stencil masks by default.
    std::set<QPDFObjGen> images;
    for (auto& object : pdf.getAllObjects())
        if (object.isImage())
            images.insert(object.getObjGen());
    return static_cast<int>(images.size());
}

} // namespace fixtures
