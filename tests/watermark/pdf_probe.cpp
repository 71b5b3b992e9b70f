#include "tests/watermark/pdf_probe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace probe {

namespace {

QByteArray run(const QString& program, QStringList arguments, const QString& password) {
    if (!password.isEmpty())
        arguments = QStringList{"-upw", password} + arguments;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

std::string page_content(QPDFPageObjectHelper& page) {
    Pl_Buffer buffer("content");
    page.pipeContents(&buffer);
    auto bytes = buffer.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize()};
}

int count_of(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

QImage render_page(const QString& path, int page, int dpi, const QString& password) {
    QTemporaryDir folder;
    const QString number = QString::number(page);
    const QString root = folder.filePath("page");
    run("pdftoppm",
        {"-png", "-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile", path, root},
        password);
    return QImage(root + ".png");
}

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
    qpdf.processMemoryFile("fixture", pdf.data(), pdf.size());
    auto pages = QPDFPageDocumentHelper(qpdf).getAllPages();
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
    for (auto& page : QPDFPageDocumentHelper(qpdf).getAllPages())
        counts.push_back(count_of(page_content(page), "/GlvStamp"));
    return counts;
}

RedInk red_ink(const QImage& page, int dpi) {
    RedInk ink;
    double sum_x = 0;
    double sum_y = 0;
    for (int row = 0; row < page.height(); ++row)
        for (int column = 0; column < page.width(); ++column) {
            const QRgb pixel = page.pixel(column, row);
            if (qRed(pixel) < qGreen(pixel) + 20)
                continue;
            ++ink.pixels;
            sum_x += column + 0.5;
            sum_y += page.height() - row - 0.5;
        }
    if (ink.pixels > 0) {
        const double points_per_pixel = 72.0 / dpi;
        ink.x = sum_x / ink.pixels * points_per_pixel;
        ink.y = sum_y / ink.pixels * points_per_pixel;
    }
    return ink;
}

} // namespace probe
