/*
 * Looks into PDF files from the outside so that tests can check what a stamp left in them. Text
 * and pictures come from the command-line tools pdftotext and pdftoppm, started through run, while
 * the stamp's own drawing, its count per page and edits to a document go through qpdf. For drawn
 * text, the glyph codes are collected from the content stream and then turned into characters with
 * the font's ToUnicode map. Page numbers given to these functions count from 1.
 */
#include "tests/watermark/pdf_probe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace probe {

namespace {

// Returns what the program printed, or nothing if it did not start, took longer than 60 seconds or
// ended with an error code. Callers then see an empty text or a null image, not an exception. The
// password goes in front of the other arguments because they end with file names.
QByteArray run(const QString& program, QStringList arguments, const QString& password) {
    if (!password.isEmpty())
        arguments = QStringList{"-upw", password} + arguments;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// A page may split its content over several streams; pipeContents joins them, so a search sees the
// page as a whole.
std::string page_content(QPDFPageObjectHelper& page) {
    Pl_Buffer buffer("content");
    page.pipeContents(&buffer);
    auto bytes = buffer.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize()};
}

int count_of(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

QString without_white_space(QString text) {
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

// Glyph index -> characters, from a ToUnicode map of single bfchar entries.
std::map<unsigned, QString> to_unicode(QPDFObjectHandle font) {
    const auto cmap = font.getKey("/ToUnicode").getStreamData(qpdf_dl_all);
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(cmap->getBuffer()), cmap->getSize());
    std::map<unsigned, QString> characters;
    static const QRegularExpression entry("<([0-9A-F]{4})> <([0-9A-F]+)>");
    for (const auto& match : entry.globalMatch(text)) {
        QString units;
        const QString hex = match.captured(2);
        // Each four hex digits are one UTF-16 unit, so a glyph can stand for several characters:
        // "<0003> <00660069>" maps glyph 3 to "fi". A character outside the basic plane takes two
        // units.
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
            units += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
        characters[match.captured(1).toUInt(nullptr, 16)] = units;
    }
    return characters;
}

// Collects the two-byte glyph codes of every string shown by TJ, in content order.
class ShownGlyphs : public QPDFObjectHandle::ParserCallbacks {
  public:
    std::vector<unsigned> glyphs;

    void handleObject(QPDFObjectHandle object) override {
        // In a content stream the operands come before their operator. They are gathered until an
        // operator arrives, and for TJ the last one is the array of strings and spacing numbers;
        // the numbers are skipped.
        if (object.isOperator() && object.getOperatorValue() == "TJ") {
            for (auto& item : operands_.empty() ? std::vector<QPDFObjectHandle>{}
                                                : operands_.back().getArrayAsVector())
                if (item.isString()) {
                    const std::string codes = item.getStringValue();
                    // The high byte comes first: bytes 1 and 5 give 1 * 256 + 5 = 261. A single
                    // byte left over at the end is ignored.
                    for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
                        glyphs.push_back(static_cast<unsigned char>(codes[i]) * 256u +
                                         static_cast<unsigned char>(codes[i + 1]));
                }
        }
        // Cleared after every operator, whichever it is, so that operands of one never count for
        // the next.
        if (object.isOperator())
            operands_.clear();
        else
            operands_.push_back(object);
    }
    void handleEOF() override {}

  private:
    std::vector<QPDFObjectHandle> operands_;
};

} // namespace

// Gives the page's text without white space, with each right-to-left stretch turned round.
// pdftotext encloses such stretches in the direction marks U+202B and U+202C; the marks are
// dropped and the units between them reversed, so "ab", mark, "xyz", mark becomes "abzyx".
QString typed_letters(const QString& path, int page) {
    const QString number = QString::number(page);
    const QString text = QString::fromUtf8(
        run("pdftotext", {"-raw", "-f", number, "-l", number, "-enc", "UTF-8", path, "-"}, {}));
    static const QRegularExpression turned(QString(QChar(0x202B)) + "([^" + QChar(0x202C) + "]*)" +
                                           QChar(0x202C));
    QString typed;
    qsizetype from = 0;
    for (const auto& match : turned.globalMatch(text)) {
        typed += text.mid(from, match.capturedStart() - from);
        QString stretch = match.captured(1);
        std::reverse(stretch.begin(), stretch.end());
        typed += stretch;
        // Text between stretches is copied from here on; the part after the last one is added at
        // the return, which also covers a page without marks.
        from = match.capturedEnd();
    }
    return without_white_space(typed + text.mid(from));
}

// Reads the letters from the stamp's drawing instructions, in the order they are shown, without an
// outside tool. It expects the stamp under the name /GlvStamp1 in the page's resources and the
// font as /F1 in the form that draws the text.
QString drawn_letters(const QString& path, int page) {
    QPDF qpdf;
    qpdf.processFile(path.toLocal8Bit().constData());
    auto stamp = QPDFPageDocumentHelper(qpdf)
                     .getAllPages()
                     .at(static_cast<std::size_t>(page - 1))
                     .getObjectHandle()
                     .getKey("/Resources")
                     .getKey("/XObject")
                     .getKey("/GlvStamp1");
    // The text is drawn in a form the stamp paints, or in the stamp itself.
    auto drawing = stamp;
    // Goes down one form at a time, taking the first key at each level, until a form has no forms
    // of its own. That innermost form supplies both the content and the font.
    for (auto forms = stamp.getDict().getKey("/Resources").getKey("/XObject");
         forms.isDictionary() && !forms.getKeys().empty();
         forms = drawing.getDict().getKey("/Resources").getKey("/XObject"))
        drawing = forms.getKey(*forms.getKeys().begin());
    ShownGlyphs shown;
    QPDFObjectHandle::parseContentStream(drawing, &shown);
    const auto characters =
        to_unicode(drawing.getDict().getKey("/Resources").getKey("/Font").getKey("/F1"));
    QString letters;
    // Glyphs missing from the map add nothing to the result.
    for (const unsigned glyph : shown.glyphs)
        if (const auto found = characters.find(glyph); found != characters.end())
            letters += found->second;
    return without_white_space(letters);
}

// Renders one page, cut to its crop box, and returns a null image if that fails. The -singlefile
// option makes the tool write "page.png" without a page number, which the last line relies on. The
// image is loaded before the temporary folder is deleted on return.
QImage render_page(const QString& path, int page, int dpi, const QString& password) {
    QTemporaryDir folder;
    const QString number = QString::number(page);
    const QString root = folder.filePath("page");
    run("pdftoppm",
        {"-png", "-cropbox", "-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile",
         path, root},
        password);
    return QImage(root + ".png");
}

// Unlike typed_letters, this takes a password and leaves right-to-left stretches and their marks
// as pdftotext gives them.
QString page_letters(const QString& path, int page, const QString& password) {
    const QString number = QString::number(page);
    QString text = QString::fromUtf8(run(
        "pdftotext", {"-raw", "-f", number, "-l", number, "-enc", "UTF-8", path, "-"}, password));
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

std::string edited_pdf(const std::string& pdf,
                       const std::function<void(QPDF&, std::vector<QPDFPageObjectHelper>&)>& edit) {
    QPDF qpdf;
    // qpdf reads from the caller's bytes without copying them, so they must stay in place until
    // the writer is done. The name serves only to identify the input in messages.
    qpdf.processMemoryFile("fixture", pdf.data(), pdf.size());
    auto pages = QPDFPageDocumentHelper(qpdf).getAllPages();
    // The page helpers refer to objects inside qpdf, so changes made through them end up in the
    // written file. Adding or removing entries of the vector alone does not change the document's
    // pages.
    edit(qpdf, pages);
    QPDFWriter writer(qpdf);
    writer.setOutputMemory();
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()};
}

std::vector<int> stamps_per_page(const QString& path, const std::string& password) {
    QPDF qpdf;
    qpdf.processFile(path.toLocal8Bit().constData(), password.c_str());
    std::vector<int> counts;
    // One count per page in page order, 0 for a page without a stamp. The search is for the common
    // start of the names, so /GlvStamp1 and /GlvStamp2 both count.
    for (auto& page : QPDFPageDocumentHelper(qpdf).getAllPages())
        counts.push_back(count_of(page_content(page), "/GlvStamp"));
    return counts;
}

// Finds how many pixels are reddish and where their centre lies, in points from the lower left
// corner of the image.
RedInk red_ink(const QImage& page, int dpi) {
    RedInk ink;
    double sum_x = 0;
    double sum_y = 0;
    for (int row = 0; row < page.height(); ++row)
        for (int column = 0; column < page.width(); ++column) {
            const QRgb pixel = page.pixel(column, row);
            // A pixel counts when its red is at least 20 above its green. White, black and greys
            // have equal parts and drop out.
            if (qRed(pixel) < qGreen(pixel) + 20)
                continue;
            ++ink.pixels;
            sum_x += column + 0.5;
            // Image rows run downwards while PDF heights run upwards, and 0.5 takes the middle of
            // the pixel: in an image 100 pixels high, row 0 lies at 99.5.
            sum_y += page.height() - row - 0.5;
        }
    // Without any red the mean would divide by zero, so the position is left as it was. Otherwise
    // pixels become points: at 144 dpi each is 0.5 points wide, and a mean of 200 gives 100.
    if (ink.pixels > 0) {
        const double points_per_pixel = 72.0 / dpi;
        ink.x = sum_x / ink.pixels * points_per_pixel;
        ink.y = sum_y / ink.pixels * points_per_pixel;
    }
    return ink;
}

} // namespace probe
