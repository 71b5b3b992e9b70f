/*
 * Reads, unlocks and writes whole documents on top of Document and the writer. Both reading
 * functions call pages() only for its checks and drop the list, so a refused file throws before an
 * output is begun.
 */
#include "platform/pdf_protection.h"

#include "platform/pdf_writer.h"

namespace platform::pdf {

Document read_all_pages(const QString& path) {
    auto document = Document::open(path);
    document.pages();
    return document;
}

void write_protected(Document& document, const QString& output, const QString& password,
                     const Progress& progress) {
    write_encrypted(document, output, password.toStdString(), progress);
}

void unlock_all_pages(Document& document, const QString& password) {
    document.unlock(password.toStdString());
    document.pages();
}

void write_unprotected(Document& document, const QString& output, const Progress& progress) {
    write(document, output, {}, progress);
}

} // namespace platform::pdf
