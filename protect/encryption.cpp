/*
 * Pairs opening or unlocking a document with writing it back, protected by a password or plain;
 * the same document goes from the reading call to the writing call.
 */
#include "protect/encryption.h"

#include "platform/pdf_writer.h"

namespace protect {

platform::pdf::Document read_all_pages(const QString& path) {
    auto document = platform::pdf::Document::open(path);
    document.pages();
    return document;
}

void write_protected(platform::pdf::Document& document, const QString& output,
                     const QString& password, const platform::Progress& progress) {
    platform::pdf::write_encrypted(document, output, password.toStdString(), progress);
}

// Unlocking comes first because the strings and streams of an encrypted PDF are unreadable until
// its password is applied.
void unlock_all_pages(platform::pdf::Document& document, const QString& password) {
    document.unlock(password.toStdString());
    document.pages();
}

void write_unprotected(platform::pdf::Document& document, const QString& output,
                       const platform::Progress& progress) {
    platform::pdf::write(document, output, {}, progress);
}

} // namespace protect
