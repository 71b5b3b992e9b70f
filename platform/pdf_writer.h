#pragma once

#include "platform/pdf_document.h"
#include "platform/progress.h"
#include "platform/readable_file.h"

#include <QString>
#include <functional>
#include <string>

class QPDFWriter;

namespace platform {
class SaveBatch;
}

namespace platform::pdf {

// Writes `document` to `path` atomically, without encryption. `configure` may set further
// writer options (compression, object streams) before the write starts. `progress` hears
// "Writing NAME" with the percentage written; a stop leaves no file at `path`.
// `check` reads the written file back before it takes its name (see save_atomically); the
// document's sources are let go by then, and `check` may let the document go too.
void write(Document& document, const QString& path,
           const std::function<void(QPDFWriter&)>& configure = {}, const Progress& progress = {},
           const std::function<void(ReadableFile written)>& check = {});

// The same into `batch`: the file takes its name when the batch is committed, with the others.
void write(Document& document, SaveBatch& batch, const QString& path,
           const std::function<void(QPDFWriter&)>& configure = {}, const Progress& progress = {});

// Writer options under which an output of `source` keeps the protection of `source`: its
// encryption, passwords and permissions (printing, changes, copying) as they are, so an owner's
// restrictions survive. A source without encryption gives an unprotected output.
std::function<void(QPDFWriter&)> keeping_protection_of(Document& source);

// Writes `document` protected with AES-256 (R6): `user_password` opens it (its first 127 bytes
// count, see pdf_password.h); the owner password is a fresh random one, never empty. The user
// gets the permissions the document had: all of them, unless its owner restricted it.
void write_encrypted(Document& document, const QString& path, const std::string& user_password,
                     const Progress& progress = {});

} // namespace platform::pdf
