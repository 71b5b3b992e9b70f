/*
 * Turns drawing calls in reader coordinates into a PDF held in a string, and reports the cells
 * that were drawn. PageDrawing appends PDF operators to content and keeps each string in texts,
 * leaving a marker byte in its place. The strings stay UTF-8 until drawings_pdf has seen the texts
 * of all pages; it then builds one encoding and two fonts that share it, and fills in the markers
 * page by page. draw_grid and draw_plain draw through the same calls and return the table, with
 * null for a position covered by a span and an empty string for an empty cell.
 */
#include "tests/support/table_fixtures.h"

#include <cstdio>
#include <map>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <sstream>
#include <stdexcept>

namespace fixtures {

namespace {

// Has to agree with the 600 thousandths in the font's /Widths, since text_right and paragraph
// measure with it.
constexpr double advance = 0.6; // of the size, per character

// Takes the sequence length from the lead byte, masks off its length bits and adds six bits per
// following byte: "é" is C3 A9, so 0xC3 & 0x1F gives 3, and 3 << 6 | 0x29 gives 0xE9. Expects
// well-formed UTF-8; a sequence cut short would be read past its end.
std::vector<char32_t> code_points(const std::string& utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

const char* const filler_words[] = {"the",     "report",  "shows",    "that",   "our",
                                    "annual",  "results", "improved", "in",     "most",
                                    "regions", "while",   "costs",    "stayed", "level"};

// Non-ASCII letters get codes from 128 on, named uniXXXX so readers know their Unicode.
struct Encoding {
    std::map<char32_t, int> codes;
    // Gives a PDF hex string with two digits per character. A non-ASCII letter that encoding_for
    // has not seen makes at() throw.
    std::string encode(const std::string& utf8) const {
        std::string hex = "<";
        for (char32_t c : code_points(utf8)) {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%02X",
                          c < 128 ? static_cast<int>(c) : codes.at(c));
            hex += buffer;
        }
        return hex + ">";
    }
};

// Hands out codes from 128 in order of first appearance over all pages, each letter once. A simple
// font has one byte per character, which leaves 128 codes for non-ASCII letters; one more throws.
Encoding encoding_for(const std::vector<PageDrawing>& pages) {
    Encoding encoding;
    for (const PageDrawing& page : pages) {
        for (const std::string& text : page.texts) {
            for (char32_t c : code_points(text)) {
                if (c >= 128 && !encoding.codes.count(c)) {
                    const int code = 128 + static_cast<int>(encoding.codes.size());
                    if (code > 255)
                        throw std::runtime_error("too many letters for one simple font");
                    encoding.codes[c] = code;
                }
            }
        }
    }
    return encoding;
}

QPDFObjectHandle font(QPDF& pdf, const Encoding& encoding, const std::string& base_font) {
    std::string differences = "[ 128";
    // The map is sorted by letter, but /Differences names glyphs for consecutive codes, so the map
    // is turned round first.
    std::vector<char32_t> by_code(encoding.codes.size());
    for (const auto& [c, code] : encoding.codes)
        by_code[static_cast<std::size_t>(code - 128)] = c;
    for (char32_t c : by_code) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, " /uni%04X", static_cast<unsigned>(c));
        differences += buffer;
    }
    differences += " ]";
    std::string widths = "[";
    for (int i = 32; i <= 255; ++i)
        widths += " 600";
    widths += " ]";
    return pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /" + base_font +
        " /FirstChar 32 /LastChar 255 /Widths " + widths +
        " /Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences " + differences +
        " >> >>"));
}

// Text operations are kept apart until the font's encoding is known.
constexpr char text_marker = '\x01';

std::string page_content(const PageDrawing& page, const Encoding& encoding) {
    // Maps reader coordinates to PDF space, whose origin is bottom left. Unrotated, y becomes
    // height - y. At 90 degrees x and y swap: the reader's top left is the page's bottom left
    // corner, which a viewer's clockwise turn brings to the top.
    std::string flip =
        page.rotate == 90 ? "0 1 1 0 0 0 cm\n" : "1 0 0 -1 0 " + number(page.height) + " cm\n";
    std::string out = "q\n" + flip;
    std::size_t next_text = 0;
    for (char c : page.content) {
        // Markers and texts pair up by order alone, so whatever adds a marker must also add one
        // text.
        if (c == text_marker)
            out += encoding.encode(page.texts[next_text++]);
        else
            out += c;
    }
    return out + "Q\n";
}

} // namespace

PageDrawing::PageDrawing(double width_, double height_, int rotate_)
    : width(width_), height(height_), rotate(rotate_) {}

void PageDrawing::text(double x, double y, const std::string& utf8, double size, bool bold) {
    // The -1 in the text matrix undoes the flip in page_content; without it the glyphs would stand
    // upside down.
    content += std::string("BT ") + (bold ? "/F2 " : "/F1 ") + number(size) + " Tf 1 0 0 -1 " +
               number(x) + " " + number(y) + " Tm " + text_marker + " Tj ET\n";
    texts.push_back(utf8);
}

// Counts characters, not bytes: "café" at size 9 is 4 * 5.4 = 21.6 points wide, although it takes
// five bytes.
void PageDrawing::text_right(double right, double y, const std::string& utf8, double size) {
    const auto length = static_cast<double>(code_points(utf8).size());
    text(right - length * advance * size, y, utf8, size);
}

void PageDrawing::line(double x0, double y0, double x1, double y1, double grey, double width_) {
    content += number(grey) + " G " + number(width_) + " w " + number(x0) + " " + number(y0) +
               " m " + number(x1) + " " + number(y1) + " l S\n";
}

void PageDrawing::rectangle(double x, double y, double w, double h) {
    content +=
        "0 G 0.6 w " + number(x) + " " + number(y) + " " + number(w) + " " + number(h) + " re S\n";
}

void PageDrawing::fill(double x, double y, double w, double h, double grey) {
    content += number(grey) + " g " + number(x) + " " + number(y) + " " + number(w) + " " +
               number(h) + " re f 0 g\n";
}

void PageDrawing::paragraph(double x, double y, double width_, int lines, double size) {
    // Characters that fit on a line: 440 points at size 10 give 73. Each word is counted with one
    // blank, so a width below 9 characters cannot take "improved" and the lines from there on stay
    // empty. The word index runs on from line to line.
    const auto per_line = static_cast<std::size_t>(width_ / (advance * size));
    std::size_t word = 0;
    for (int l = 0; l < lines; ++l) {
        std::string text_line;
        while (true) {
            const std::string next = filler_words[word % std::size(filler_words)];
            if (text_line.size() + next.size() + 1 > per_line)
                break;
            text_line += (text_line.empty() ? "" : " ") + next;
            ++word;
        }
        text(x, y + l * size * 1.3, text_line, size);
    }
}

ExpectedTable draw_grid(PageDrawing& page, const GridSpec& grid) {
    std::vector<double> xs{grid.x};
    for (double w : grid.columns)
        xs.push_back(xs.back() + w);
    const auto rows = grid.cells.size();
    const auto columns = grid.columns.size();
    auto y_of = [&](std::size_t r) { return grid.y + static_cast<double>(r) * grid.row_height; };
    // Which grid positions each span covers, to leave out the rules inside it.
    std::vector<std::vector<int>> owner(rows, std::vector<int>(columns, -1));
    for (std::size_t s = 0; s < grid.spans.size(); ++s) {
        const auto& span = grid.spans[s];
        for (int r = span.row; r < span.row + span.rows; ++r)
            for (int c = span.column; c < span.column + span.columns; ++c)
                owner[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                    static_cast<int>(s);
    }
    for (std::size_t r = 0; r <= rows; ++r) {
        if (!grid.outer_frame && (r == 0 || r == rows))
            continue;
        for (std::size_t c = 0; c < columns; ++c) {
            // A rule is drawn piece by piece so that it can stop at a span: the piece is left out
            // when the positions above and below belong to the same span. -1 means no span, so two
            // such neighbours keep their rule.
            const bool inside_span =
                r > 0 && r < rows && owner[r - 1][c] >= 0 && owner[r - 1][c] == owner[r][c];
            if (!inside_span)
                page.line(xs[c], y_of(r), xs[c + 1], y_of(r));
        }
    }
    for (std::size_t c = 0; c <= columns; ++c) {
        const bool outer = c == 0 || c == columns;
        // The left and right edges depend on outer_frame alone; vertical_rules governs just the
        // inner ones.
        if ((outer && !grid.outer_frame) || (!outer && !grid.vertical_rules))
            continue;
        for (std::size_t r = 0; r < rows; ++r) {
            const bool inside_span =
                !outer && owner[r][c - 1] >= 0 && owner[r][c - 1] == owner[r][c];
            if (!inside_span)
                page.line(xs[c], y_of(r), xs[c], y_of(r + 1));
        }
    }
    ExpectedTable expected;
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<ExpectedCell> row;
        for (std::size_t c = 0; c < columns; ++c) {
            const ExpectedCell& cell = grid.cells[r][c];
            row.push_back(cell);
            if (!cell)
                continue;
            // Baselines start 12 points below the row's top and follow 12 apart, so n lines need a
            // row higher than 12 * n. An empty cell yields no line and draws nothing, yet stays in
            // the table as an empty string.
            std::istringstream lines(*cell);
            std::string text_line;
            for (double y = y_of(r) + 12; std::getline(lines, text_line); y += 12)
                page.text(xs[c] + 4, y, text_line, 9);
        }
        expected.push_back(std::move(row));
    }
    return expected;
}

ExpectedTable draw_plain(PageDrawing& page, const PlainSpec& table) {
    ExpectedTable expected;
    // Baseline of the first row, not its top edge as in draw_grid.
    double y = table.y;
    for (const auto& cells : table.cells) {
        double x = table.x;
        std::vector<ExpectedCell> row;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (!cells[c].empty()) {
                // The first column starts at its left edge; the others end 4 points before their
                // right edge. Empty cells draw nothing but still advance x.
                if (c == 0)
                    page.text(x, y, cells[c], 9);
                else
                    page.text_right(x + table.columns[c] - 4, y, cells[c], 9);
            }
            row.push_back(cells[c]);
            x += table.columns[c];
        }
        expected.push_back(std::move(row));
        y += table.row_height;
    }
    return expected;
}

std::string drawings_pdf(const std::vector<PageDrawing>& pages) {
    QPDF pdf;
    pdf.emptyPDF();
    // Needs the texts of all pages, as both fonts and each content stream use these codes.
    const Encoding encoding = encoding_for(pages);
    auto f1 = font(pdf, encoding, "Courier");
    auto f2 = font(pdf, encoding, "Courier-Bold");
    QPDFPageDocumentHelper helper(pdf);
    for (const PageDrawing& page : pages) {
        // /MediaBox describes the page before /Rotate is applied, so its sides are swapped against
        // what the reader sees.
        const bool turned = page.rotate == 90;
        auto dict = QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 " + number(turned ? page.height : page.width) + " " +
            number(turned ? page.width : page.height) + "] /Rotate " + std::to_string(page.rotate) +
            " /Resources << /Font << >> >> >>");
        dict.getKey("/Resources").getKey("/Font").replaceKey("/F1", f1);
        dict.getKey("/Resources").getKey("/Font").replaceKey("/F2", f2);
        dict.replaceKey("/Contents",
                        QPDFObjectHandle::newStream(&pdf, page_content(page, encoding)));
        helper.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(dict)), false);
    }
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

} // namespace fixtures
