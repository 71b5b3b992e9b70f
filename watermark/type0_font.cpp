/*
 * Turns a shaped text into PDF: an embedded font object and the operation that draws the text with
 * it. The glyph index is the link between the parts: it is the code written by show_glyphs, the
 * key of the widths and the key of the ToUnicode map. Font and operation therefore have to come
 * from the same run, as a subset's indices mean nothing in another font.
 */
#include "watermark/pdf_number.h"
#include "watermark/unicode_font.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace watermark {

namespace {

std::string hex4(unsigned value) {
    // The mask keeps the value to four digits, which fit the buffer with their terminator.
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFFu);
    return text;
}

int per_mille(const UnicodeRun& run, int font_units) {
    // PDF font dictionaries count in thousandths of an em: 1024 units at 2048 per em give 500.
    // `units_per_em` must not be zero.
    return static_cast<int>(std::lround(font_units * 1000.0 / run.units_per_em));
}

// Maps each glyph back to the characters it draws, so text extraction gives the text typed.
std::string to_unicode_cmap(const UnicodeRun& run) {
    std::map<unsigned, QString> characters;
    // The first entry for a glyph wins, so a glyph standing for different characters in two places
    // is extracted as the first of them. Later glyphs of a cluster carry no characters and get no
    // entry.
    for (const auto& glyph : run.glyphs)
        if (!glyph.characters.isEmpty())
            characters.emplace(glyph.glyph, glyph.characters);
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    auto it = characters.begin();
    while (it != characters.end()) {
        std::string block;
        int count = 0;
        // A bfchar block may hold 100 entries at most, so 250 glyphs become blocks of 100, 100 and
        // 50. The count goes before the block, which is why the entries are gathered first.
        for (; it != characters.end() && count < 100; ++it, ++count) {
            block.append("<").append(hex4(it->first)).append("> <");
            // The target is UTF-16: a ligature gives several units in a row, and a character
            // beyond the basic plane gives its surrogate pair.
            for (const QChar unit : it->second)
                block += hex4(unit.unicode());
            block += ">\n";
        }
        cmap += std::to_string(count) + " beginbfchar\n" + block + "endbfchar\n";
    }
    return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

std::string widths_array(const UnicodeRun& run) {
    // These are the font's own advances, not the shaped ones, because show_glyphs writes its
    // adjustments as differences from them. The map leaves one width per glyph, however often it
    // is drawn.
    std::map<unsigned, int> widths;
    for (const auto& glyph : run.glyphs)
        widths.emplace(glyph.glyph, per_mille(run, glyph.font_advance));
    std::string array = "[";
    // Glyph 5 of width 600 and glyph 9 of width 250 give "[ 5 [600] 9 [250] ]".
    for (const auto& [glyph, width] : widths)
        array.append(" ")
            .append(std::to_string(glyph))
            .append(" [")
            .append(std::to_string(width))
            .append("]");
    return array + " ]";
}

QPDFObjectHandle font_descriptor(QPDF& pdf, const UnicodeRun& run) {
    auto program = QPDFObjectHandle::newStream(&pdf, run.font_program);
    // FontFile3 holds several kinds of font program, so the stream has to name its own; FontFile2
    // needs no such entry.
    if (run.cff_outlines)
        program.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/OpenType"));
    const std::string bbox = "[ 0 " + std::to_string(per_mille(run, run.descent)) + " 1000 " +
                             std::to_string(per_mille(run, run.ascent)) + " ]";
    auto descriptor = QPDFObjectHandle::parse(
        "<< /Type /FontDescriptor /Flags 4 /ItalicAngle 0 /StemV 80 /FontBBox " + bbox +
        " /Ascent " + std::to_string(per_mille(run, run.ascent)) + " /Descent " +
        std::to_string(per_mille(run, run.descent)) + " /CapHeight " +
        std::to_string(per_mille(run, run.cap_height)) + " >>");
    // Set as a name object instead of being joined into the parsed text, so that no character of
    // the font's name can upset the parser.
    descriptor.replaceKey("/FontName", QPDFObjectHandle::newName("/" + run.font_name));
    descriptor.replaceKey(run.cff_outlines ? "/FontFile3" : "/FontFile2", program);
    return pdf.makeIndirectObject(descriptor);
}

} // namespace

QPDFObjectHandle make_type0_font(QPDF& pdf, const UnicodeRun& run) {
    const auto name = QPDFObjectHandle::newName("/" + run.font_name);
    // CIDToGIDMap belongs to TrueType outlines only; Identity makes each code the glyph index
    // itself. /DW is the width of a glyph missing from /W.
    auto cid_font = QPDFObjectHandle::parse(
        std::string("<< /Type /Font /Subtype ") +
        (run.cff_outlines ? "/CIDFontType0" : "/CIDFontType2 /CIDToGIDMap /Identity") +
        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
        " /DW 1000 /W " +
        widths_array(run) + " >>");
    cid_font.replaceKey("/BaseFont", name);
    cid_font.replaceKey("/FontDescriptor", font_descriptor(pdf, run));

    auto font = QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type0 /Encoding /Identity-H >>");
    font.replaceKey("/BaseFont", name);
    font.replaceKey("/DescendantFonts",
                    QPDFObjectHandle::newArray({pdf.makeIndirectObject(cid_font)}));
    font.replaceKey("/ToUnicode", QPDFObjectHandle::newStream(&pdf, to_unicode_cmap(run)));
    return pdf.makeIndirectObject(font);
}

std::string show_glyphs(const UnicodeRun& run) {
    std::string array = "[<";
    for (const auto& glyph : run.glyphs) {
        array += hex4(glyph.glyph);
        // TJ subtracts its numbers from the position, hence font advance minus shaped advance.
        // With 600 and 550 at 1000 units per em the number is 50, which pulls the next glyph 50
        // thousandths of an em to the left.
        if (glyph.shaped_advance != glyph.font_advance) {
            const double shift =
                (glyph.font_advance - glyph.shaped_advance) * 1000.0 / run.units_per_em;
            array += "> " + pdf_number(shift) + " <";
        }
    }
    // An adjustment after the last glyph leaves an empty "<>" at the end, which is valid and draws
    // nothing; a run without glyphs gives "[<>] TJ".
    return array + ">] TJ";
}

} // namespace watermark
