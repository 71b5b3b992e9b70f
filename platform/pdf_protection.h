#pragma once

#include "platform/pdf_document.h"
#include "platform/progress.h"

#include <QString>

// The password protection every encrypting tab applies the same way: the whole document
// (pages, outlines, form fields, metadata) is written, protected with AES-256 or unprotected.
namespace platform::pdf {

// Opens `path` without a password and fetches every page, so a file whose pages the reader
// refuses (one that needs a password, a damaged page tree) fails here, before any output.
Document read_all_pages(const QString& path);

void write_protected(Document& document, const QString& output, const QString& password,
                     const Progress& progress = {});

// Opens an encrypted document with `password` and fetches its pages; throws
// WrongPassword when the password is refused.
void unlock_all_pages(Document& document, const QString& password);

void write_unprotected(Document& document, const QString& output, const Progress& progress = {});

} // namespace platform::pdf
