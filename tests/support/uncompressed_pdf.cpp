/*
 * Builds an in-memory PDF that is deliberately wasteful but still complete. It parses a generated
 * labelled document, then makes every edit on that one QPDF object: page content is decoded in
 * place, a hex-encoded box is appended to each page, and a named destination and metadata are hung
 * on the catalogue. Only the final write serialises the result, with settings that keep the
 * streams just as the edits left them.
 */
#include "tests/support/uncompressed_pdf.h"

#include "tests/support/pdf_fixtures.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace fixtures {

namespace {

// Each byte becomes two hex digits and ">" marks the end of the data, so "q " gives "7120>".
// Iterating as unsigned char keeps bytes above 0x7F from giving a negative index.
std::string ascii_hex(const std::string& data) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char byte : data) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0xf];
    }
    return hex + ">";
}

QPDFObjectHandle blue_box(QPDF& pdf) {
    auto stream =
        QPDFObjectHandle::newStream(&pdf, ascii_hex("q 0.1 0.3 0.9 rg 72 300 240 120 re f Q\n"));
    // The data is already encoded; this entry only tells readers how to decode it.
    stream.getDict().replaceKey("/Filter", QPDFObjectHandle::newName("/ASCIIHexDecode"));
    return stream;
}

void add_named_destination(QPDF& pdf, QPDFObjectHandle page) {
    auto destination = QPDFObjectHandle::newArray();
    destination.appendItem(page);
    destination.appendItem(QPDFObjectHandle::newName("/Fit"));
    // A name tree leaf alternates keys and values, here "last" followed by the page array.
    auto names = QPDFObjectHandle::newArray();
    names.appendItem(QPDFObjectHandle::newString("last"));
    names.appendItem(destination);
    auto dests = QPDFObjectHandle::newDictionary();
    dests.replaceKey("/Names", names);
    auto tree = QPDFObjectHandle::newDictionary();
    tree.replaceKey("/Dests", pdf.makeIndirectObject(dests));
    pdf.getRoot().replaceKey("/Names", tree);
}

void add_metadata(QPDF& pdf) {
    auto metadata = QPDFObjectHandle::newStream(
        &pdf, "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
              "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
              "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
              "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Fixture</dc:title>"
              "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>");
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    pdf.getRoot().replaceKey("/Metadata", metadata);
}

} // namespace

std::string uncompressed_rich_pdf(int pages) {
    // qpdf reads from this buffer without copying it, so it is declared before the QPDF object and
    // outlives it.
    const std::string labelled = labelled_pdf({.pages = pages,
                                               .outline = true,
                                               .form_field = true,
                                               .page_labels = true,
                                               .image_bytes = 4000});
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("rich fixture", labelled.data(), labelled.size());
    const auto all_pages = QPDFPageDocumentHelper(pdf).getAllPages();
    for (auto page : all_pages) {
        // Null filter and parameters drop the old entries, which no longer describe the decoded
        // bytes. This has to run before the box is appended, or the box would lose its hex
        // encoding too.
        for (auto stream : page.getPageContents())
            stream.replaceStreamData(stream.getStreamData(), QPDFObjectHandle::newNull(),
                                     QPDFObjectHandle::newNull());
        page.addPageContents(blue_box(pdf), false);
    }
    if (!all_pages.empty())
        add_named_destination(pdf, all_pages.back().getObjectHandle());
    add_metadata(pdf);

    return write_to_memory(pdf, [](QPDFWriter& writer) {
        writer.setCompressStreams(false);
        // Without this the writer could undo the ASCIIHex encoding of the boxes.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setObjectStreamMode(qpdf_o_disable);
    });
}

} // namespace fixtures
