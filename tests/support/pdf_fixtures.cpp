/*
 * Builds small PDFs with qpdf, writes them to memory and reads properties back from files on disk.
 * labelled_pdf assembles the pages, then adds the optional outline, form field and page labels to
 * the catalog, and write_to_memory turns the result into bytes. The two protecting functions parse
 * such bytes again and rewrite them with encryption. shown_page_numbers relies on the exact text
 * operator that make_page writes, so the two must change together.
 */
#include "tests/support/pdf_fixtures.h"

#include <QFile>
#include <cmath>
#include <functional>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <random>
#include <stdexcept>

namespace fixtures {

namespace {

QPDFObjectHandle name(const std::string& text) {
    return QPDFObjectHandle::newName(text);
}
// Rounds to two decimals, which is what the page box gets.
QPDFObjectHandle number(double value) {
    return QPDFObjectHandle::newReal(value, 2);
}
QPDFObjectHandle text(const std::string& value) {
    return QPDFObjectHandle::newUnicodeString(value);
}

// Helvetica is one of the standard fonts, so no font file is embedded. The dictionary is indirect
// so that pages can share one object.
QPDFObjectHandle helvetica(QPDF& pdf) {
    auto font = QPDFObjectHandle::newDictionary();
    font.replaceKey("/Type", name("/Font"));
    font.replaceKey("/Subtype", name("/Type1"));
    font.replaceKey("/BaseFont", name("/Helvetica"));
    font.replaceKey("/Encoding", name("/WinAnsiEncoding"));
    return pdf.makeIndirectObject(font);
}

// Returns an indirect page that is not yet in the page tree; the caller adds it. `random` is
// passed by reference so that its state moves on and the next page gets different noise.
QPDFObjectHandle make_page(QPDF& pdf, const PdfOptions& options, int number_from_one,
                           QPDFObjectHandle font, std::mt19937& random) {
    auto resources = QPDFObjectHandle::parse("<< /Font << >> >>");
    resources.getKey("/Font").replaceKey("/F1", font);
    // The baseline lies 108 points below the top edge: a height of 792 puts it at 684. The literal
    // "(Page N)" is what shown_page_numbers searches for.
    std::string content = "BT /F1 36 Tf 72 " + std::to_string(options.height - 108) + " Td (Page " +
                          std::to_string(number_from_one) + ") Tj ET\n";
    if (options.image_bytes > 0) {
        auto xobjects = QPDFObjectHandle::newDictionary();
        xobjects.replaceKey("/Im1", random_grey_image(pdf, options.image_bytes, random));
        resources.replaceKey("/XObject", xobjects);
        // An image fills the unit square, so the matrix scales it to 200 x 200 points with its
        // lower left corner at (72, 72).
        content += "q 200 0 0 200 72 72 cm /Im1 Do Q\n";
    }
    auto page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", name("/Page"));
    page.replaceKey("/MediaBox",
                    QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                        number(0), number(0), number(options.width), number(options.height)}));
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    return pdf.makeIndirectObject(page);
}

// Chains one item per page under a single root. Items must be indirect because /Next, /Prev and
// /Parent refer to each other in circles.
void add_outline(QPDF& pdf, const std::vector<QPDFPageObjectHelper>& pages) {
    auto outlines = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
    QPDFObjectHandle previous;
    for (size_t i = 0; i < pages.size(); ++i) {
        auto item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", text("Page " + std::to_string(i + 1)));
        item.replaceKey("/Parent", outlines);
        auto destination = QPDFObjectHandle::newArray();
        destination.appendItem(pages[i].getObjectHandle());
        destination.appendItem(name("/Fit"));
        item.replaceKey("/Dest", destination);
        // The handle is uninitialised only for the first item, which becomes the root's /First and
        // gets no /Prev.
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", item);
            item.replaceKey("/Prev", previous);
        } else {
            outlines.replaceKey("/First", item);
        }
        previous = item;
    }
    outlines.replaceKey("/Last", previous);
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<int>(pages.size())));
    pdf.getRoot().replaceKey("/Outlines", outlines);
}

// Field and widget annotation are merged into one dictionary, so the same indirect object goes
// into both the page's /Annots and the form's /Fields. The page's /Annots is replaced, not
// extended, which suits pages that have none yet.
void add_form_field(QPDF& pdf, QPDFPageObjectHelper page) {
    auto field = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (Ada) /Rect [72 400 300 430]"
        " /DA (/Helv 12 Tf 0 g) /F 4 >>"));
    field.replaceKey("/P", page.getObjectHandle());
    auto annotations = QPDFObjectHandle::newArray();
    annotations.appendItem(field);
    page.getObjectHandle().replaceKey("/Annots", annotations);
    // /Helv in the default appearance is looked up in /DR, so the font must be registered there
    // under the same name.
    auto form = QPDFObjectHandle::parse("<< /DA (/Helv 12 Tf 0 g) /DR << /Font << >> >> >>");
    form.getKey("/DR").getKey("/Font").replaceKey("/Helv", helvetica(pdf));
    auto fields = QPDFObjectHandle::newArray();
    fields.appendItem(field);
    form.replaceKey("/Fields", fields);
    pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(form));
}

} // namespace

// The side is the square root rounded down: 1000 bytes give 31 x 31, so 961 pixels. Zero still
// gives one pixel. The stream belongs to `pdf` and is already an indirect object.
QPDFObjectHandle random_grey_image(QPDF& pdf, int bytes, std::mt19937& random) {
    const int side = std::max(1, static_cast<int>(std::sqrt(bytes)));
    std::string pixels(static_cast<size_t>(side) * side, '\0');
    // Takes the low byte of each generator output. The sequence of mt19937 is fixed by the
    // standard, so one seed gives the same pixels everywhere.
    for (auto& pixel : pixels)
        pixel = static_cast<char>(random() & 0xff);
    auto image = QPDFObjectHandle::newStream(&pdf, pixels);
    auto dict = image.getDict();
    dict.replaceKey("/Type", name("/XObject"));
    dict.replaceKey("/Subtype", name("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(side));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(side));
    dict.replaceKey("/ColorSpace", name("/DeviceGray"));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    return image;
}

std::string write_to_memory(QPDF& pdf, const std::function<void(QPDFWriter&)>& configure) {
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setStaticID(true);
    // Runs after the defaults and before write(), so a caller can override them, as encrypted_pdf
    // does with the static ID.
    if (configure)
        configure(writer);
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    // Copies the bytes with an explicit length, since a PDF may contain zero bytes.
    return {reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()};
}

// The outline and form field need the finished page objects, so they come after the loop that
// appends the pages. With no pages the form field is skipped.
std::string labelled_pdf(const PdfOptions& options) {
    QPDF pdf;
    pdf.emptyPDF();
    // The constant seed keeps the image noise, and so the whole file, the same for equal options.
    std::mt19937 random(12345);
    auto font = helvetica(pdf);
    QPDFPageDocumentHelper document(pdf);
    for (int i = 1; i <= options.pages; ++i)
        document.addPage(QPDFPageObjectHelper(make_page(pdf, options, i, font, random)), false);
    const auto pages = document.getAllPages();
    if (options.outline)
        add_outline(pdf, pages);
    if (options.form_field && !pages.empty())
        add_form_field(pdf, pages.front());
    if (options.page_labels)
        pdf.getRoot().replaceKey("/PageLabels",
                                 QPDFObjectHandle::parse("<< /Nums [0 << /S /r >>] >>"));
    pdf.getTrailer().replaceKey(
        "/Info", pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Title (Fixture) >>")));
    return write_to_memory(pdf);
}

std::string encrypted_pdf(const std::string& source, const std::string& user_password,
                          const std::string& owner_password) {
    QPDF pdf;
    pdf.processMemoryFile("fixture", source.data(), source.size());
    return write_to_memory(pdf, [&](QPDFWriter& writer) {
        // Undoes the fixed ID set by write_to_memory. AES-256 encryption also uses random keys, so
        // two calls give different bytes.
        writer.setStaticID(false);
        // The six flags allow accessibility, extraction, assembly, annotation, form filling and
        // other changes, in that order. The last argument encrypts the metadata too.
        writer.setR6EncryptionParameters(user_password.c_str(), owner_password.c_str(), true, true,
                                         true, true, true, true, qpdf_r3p_full, true);
    });
}

std::string restricted_pdf(const std::string& source) {
    QPDF pdf;
    pdf.processMemoryFile("fixture", source.data(), source.size());
    return write_to_memory(pdf, [&](QPDFWriter& writer) {
        writer.setStaticID(false);
        // The empty user password lets the file open without one. Accessibility, extraction and
        // page assembly stay allowed; annotating, form filling, other changes and printing are
        // denied.
        writer.setR6EncryptionParameters("", "owner-secret", true, true, true, false, false, false,
                                         qpdf_r3p_none, true);
    });
}

// A wrong password makes processFile throw. An unencrypted file reports printing and changes as
// allowed.
Protection protection_of(const QString& path, const std::string& password) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData(), password.c_str());
    return {pdf.isEncrypted(), pdf.allowPrintLowRes(), pdf.allowModifyOther()};
}

// Searches each page's decoded content, not its rendering, so it finds only labels written as one
// literal string.
std::vector<int> shown_page_numbers(const QString& path, const std::string& password) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData(), password.c_str());
    std::vector<int> labels;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        Pl_Buffer buffer("page content");
        page.pipeContents(&buffer);
        auto bytes = buffer.getBufferSharedPointer();
        const std::string content(reinterpret_cast<const char*>(bytes->getBuffer()),
                                  bytes->getSize());
        const auto at = content.find("(Page ");
        // "(Page " is 6 characters long, and stoi stops at the closing bracket: "(Page 12) Tj"
        // gives 12. Only the first match on a page counts.
        labels.push_back(at == std::string::npos ? 0 : std::stoi(content.substr(at + 6)));
    }
    return labels;
}

// Replaces an existing file. A short write counts as a failure too, so a test does not go on with
// a truncated fixture.
void write_file(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

// Opened without text mode, so line endings stay as they are; an explicit size keeps zero bytes.
std::string read_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray bytes = file.readAll();
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

} // namespace fixtures
