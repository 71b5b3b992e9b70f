// Writes the generated inputs that the benchmark scripts measure.
#include "tests/support/hostile_pdf.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/shared_resources_pdf.h"

#include <QString>
#include <iostream>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <string>
#include <vector>

namespace {

// The argument counts shown here have to agree with the size tests in main, which prints this text
// when no form matches.
constexpr const char* usage = "usage: benchgen pages N IMAGE_BYTES_PER_PAGE OUT\n"
                              "       benchgen shared N IMAGES IMAGE_BYTES OUT\n"
                              "       benchgen book N OUT FONT.ttf...\n"
                              "       benchgen hostile pages|forms|structure|links SIZE OUT\n";

// A TrueType font embedded whole, with WinAnsi codes and an even advance: enough for the
// writer and the page operations, which never lay text out.
QPDFObjectHandle embedded_font(QPDF& pdf, const std::string& font_path, int number) {
    // The font file's bytes become the stream's data as they are; the descriptor refers to this
    // stream below.
    auto program = QPDFObjectHandle::newStream(
        &pdf, fixtures::read_file(QString::fromLocal8Bit(font_path.c_str())));
    const std::string name = "/BookFont" + std::to_string(number);
    auto descriptor = QPDFObjectHandle::parse(
        "<< /Type /FontDescriptor /Flags 32 /FontBBox [-200 -250 1200 950] /ItalicAngle 0"
        " /Ascent 900 /Descent -250 /CapHeight 700 /StemV 80 >>");
    descriptor.replaceKey("/FontName", QPDFObjectHandle::newName(name));
    descriptor.replaceKey("/FontFile2", program);
    auto font = QPDFObjectHandle::parse("<< /Type /Font /Subtype /TrueType /FirstChar 32"
                                        " /LastChar 126 /Encoding /WinAnsiEncoding >>");
    font.replaceKey("/BaseFont", QPDFObjectHandle::newName(name));
    // One width for each code from FirstChar to LastChar: 126 - 32 + 1 = 95. Changing either end
    // means changing this count.
    font.replaceKey("/Widths", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>(
                                   95, QPDFObjectHandle::newInteger(520))));
    font.replaceKey("/FontDescriptor", pdf.makeIndirectObject(descriptor));
    return pdf.makeIndirectObject(font);
}

// About 3 KB of text a page, in turns of the fonts, all pages sharing one resource
// dictionary, as word processors write a book.
std::string book(int pages, const std::vector<std::string>& font_paths) {
    // Everything built below belongs to this document, so the fonts, resources and pages must be
    // made and written out while it lives.
    QPDF pdf;
    pdf.emptyPDF();
    auto fonts = QPDFObjectHandle::newDictionary();
    // Fonts are named /F0, /F1 and so on in argument order; the page text picks them by the same
    // index.
    for (size_t i = 0; i < font_paths.size(); ++i)
        fonts.replaceKey("/F" + std::to_string(i),
                         embedded_font(pdf, font_paths[i], static_cast<int>(i)));
    // An indirect object, so each page holds a reference to this one dictionary and not a copy of
    // it.
    auto resources = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    resources.replaceKey("/Font", fonts);
    QPDFPageDocumentHelper document(pdf);
    for (int number = 1; number <= pages; ++number) {
        std::string content = "BT 14 TL 56 780 Td\n";
        // The font changes every ten lines, and the page number shifts the starting font. With
        // three fonts, page 1 begins with /F1, goes to /F2 at line index 10 and to /F0 at 20. The
        // remainder needs at least one font path. The ' operator moves down by the 14 set with TL
        // before showing its text, so 50 lines run from 766 down to 80 and stay on the page.
        for (int line = 0; line < 50; ++line)
            content += "/F" + std::to_string((line / 10 + number) % font_paths.size()) +
                       " 10 Tf (Page " + std::to_string(number) + ", line " +
                       std::to_string(line + 1) +
                       ": the quick brown fox jumps over the lazy dog, twice over.) '\n";
        content += "ET\n";
        auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>");
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
        // The false argument appends the page at the end, which keeps the pages in number order.
        document.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    }
    return fixtures::write_to_memory(pdf);
}

} // namespace

int main(int argc, char** argv) {
    // Drops the program's name, so args[0] is the form and the sizes tested below count the form
    // word too.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "pages") {
        fixtures::PdfOptions options;
        options.pages = std::stoi(args[1]);
        options.image_bytes = std::stoi(args[2]);
        options.outline = true;
        fixtures::write_file(QString::fromStdString(args[3]), fixtures::labelled_pdf(options));
    } else if (args.size() == 5 && args[0] == "shared") {
        fixtures::write_file(QString::fromStdString(args[4]),
                             fixtures::shared_resources_pdf(std::stoi(args[1]), std::stoi(args[2]),
                                                            std::stoi(args[3]), false));
    } else if (args.size() >= 4 && args[0] == "book") {
        // At least four arguments means at least one font path, which book() needs for its
        // remainder. All arguments from the fourth on are taken as fonts.
        fixtures::write_file(QString::fromStdString(args[2]),
                             book(std::stoi(args[1]), {args.begin() + 3, args.end()}));
    } else if (args.size() == 4 && args[0] == "hostile") {
        using fixtures::HostileKind;
        // Maps the words of the usage text to the kinds of generated file. A word not listed here
        // makes at() throw before anything is written, so a new kind needs an entry here and in
        // the usage text.
        const std::map<std::string, HostileKind> kinds{{"pages", HostileKind::page_tree},
                                                       {"forms", HostileKind::form_chain},
                                                       {"structure", HostileKind::structure},
                                                       {"links", HostileKind::link_crowd}};
        fixtures::write_file(QString::fromStdString(args[3]),
                             fixtures::hostile_pdf(kinds.at(args[1]), std::stoi(args[2])));
    } else {
        std::cerr << usage;
        // A nonzero status lets a calling script tell a wrong command line from a finished file.
        return 2;
    }
    return 0;
}
