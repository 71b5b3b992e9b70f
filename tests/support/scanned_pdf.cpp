/*
 * Turns a picture into a one-page PDF by storing its grey pixels as an image stream and drawing
 * that over the whole page. The page has no font and no text operator, so text extraction finds
 * nothing.
 */
#include "tests/support/scanned_pdf.h"

#include "tests/support/pdf_fixtures.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace fixtures {

// The picture is stretched to the page whatever its proportions: a square one on 612 x 792 points
// comes out taller than wide.
std::string scanned_pdf(const QImage& picture, double width, double height) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    std::string pixels;
    // QImage pads each row to a multiple of four bytes, while a PDF image has no such padding. A
    // row 5 pixels wide occupies 8 bytes, of which only 5 are copied.
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(grey.constScanLine(y)),
                      static_cast<std::size_t>(grey.width()));
    QPDF pdf;
    pdf.emptyPDF();
    auto image = QPDFObjectHandle::newStream(&pdf, pixels);
    image.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    image.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(grey.width()));
    image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(grey.height()));
    image.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
    image.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    auto resources = QPDFObjectHandle::parse("<< /XObject << >> >>");
    resources.getKey("/XObject").replaceKey("/Im1", image);
    auto page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    page.replaceKey(
        "/MediaBox",
        QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
            QPDFObjectHandle::newInteger(0), QPDFObjectHandle::newInteger(0),
            QPDFObjectHandle::newReal(width, 2), QPDFObjectHandle::newReal(height, 2)}));
    page.replaceKey("/Resources", resources);
    // The matrix scales the unit square that an image fills to the page's width and height, with
    // the origin at the lower left corner.
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(
                                     &pdf, "q " + std::to_string(width) + " 0 0 " +
                                               std::to_string(height) + " 0 0 cm /Im1 Do Q\n"));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    return write_to_memory(pdf);
}

} // namespace fixtures
