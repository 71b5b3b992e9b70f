/*
 * Turns a PDF into page images with poppler's pdftoppm, so that tests can compare two documents by
 * their looks; it throws if the tool or reading an image fails.
 */
#include "tests/split/rendered_pages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace split_test {

std::vector<QByteArray> rendered_pages(const QString& path) {
    QTemporaryDir folder;
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "36", path, folder.filePath("page")});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        throw std::runtime_error("pdftoppm failed on " + path.toStdString());
    std::vector<QByteArray> pages;
    // pdftoppm pads its page numbers to equal width, so name order is page order.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files, QDir::Name)) {
        QFile image(folder.filePath(name));
        if (!image.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + name.toStdString());
        pages.push_back(image.readAll());
    }
    return pages;
}

} // namespace split_test
