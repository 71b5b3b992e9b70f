#pragma once

#include "platform/progress.h"
#include "platform/readable_file.h"

#include <QString>
#include <memory>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <string>
#include <vector>

namespace platform::pdf {

// A PDF document. Opening by path keeps the file open and reads it as needed, so memory stays
// small; that very path may be saved over (saves rename a new file into place) while this
// document, or pages copied from it, are still in use. Pages copied into another document
// refer to this one until that document is written: keep the source alive until then.
class Document {
  public:
    // Throws PdfError worded as open_failure.h words it ("No such file or directory: PATH").
    static Document open(const QString& path);
    static Document open_memory(std::string bytes, const QString& description);
    // A new document without pages.
    static Document empty();

    bool is_encrypted() const { return encrypted_; }
    // Needs a user password before its pages can be read.
    bool is_locked() const { return locked_; }
    // Opens the document with `password` (its first 127 bytes count, see pdf_password.h);
    // throws WrongPassword when the document refuses it.
    void unlock(const std::string& password);

    // Both throw PdfError for a locked document: "the document needs a password: PATH".
    // `pages` first checks, once, that the document keeps the limits of document_limits.h (no
    // objects nested too deeply, no page crowded with annotations); a page tree too deep is
    // refused when the document is opened.
    int page_count();
    std::vector<QPDFPageObjectHelper> pages();

    // Leaves out of each of `pages` (pages of this document, about to be copied) the fonts and
    // images it does not use, when this document's pages share resources (page_resources.h).
    // That is decided once, on the first call, before any page was changed. A stop asked
    // through `progress` is heard between pages.
    void drop_unused_resources(const std::vector<QPDFPageObjectHelper>& pages,
                               const Progress& progress = {});
    // The same for the `kept` pages of a document losing its `leaving` pages, done only when it
    // frees anything: the kept pages are read until they are seen to use every resource the
    // leaving ones use (a book's fonts), and then stay whole.
    void drop_resources_only_used_by(const std::vector<QPDFPageObjectHelper>& leaving,
                                     const std::vector<QPDFPageObjectHelper>& kept,
                                     const Progress& progress = {});

    QPDF& qpdf();
    const QString& description() const { return description_; }
    // Both were read from one file, unchanged in between: their objects of the same number are
    // the same objects.
    bool same_file_as(const Document& other) const { return source_ && source_ == other.source_; }

  private:
    Document() = default;
    void parse(char const* password);
    bool pages_share_resources();

    class OpenFile;
    std::shared_ptr<const OpenFile> file_;
    std::shared_ptr<const std::string> bytes_;
    std::shared_ptr<QPDF> qpdf_;
    QString description_;
    std::string locked_reason_;
    bool encrypted_ = false;
    bool locked_ = false;
    bool limits_checked_ = false;
    std::optional<bool> shares_resources_;
    std::optional<FileStamp> source_;
};

// Appends copies of `pages` (of another document) to the end of `target`; returns the copies,
// in order. Takes time for the pages appended only, not for those the target already holds.
// A stop asked through `progress` is heard between pages: a book takes seconds to copy.
std::vector<QPDFObjectHandle> append_pages(Document& target,
                                           const std::vector<QPDFPageObjectHelper>& pages,
                                           const Progress& progress = {});

} // namespace platform::pdf
