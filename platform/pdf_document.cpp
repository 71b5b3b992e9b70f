#include "platform/pdf_document.h"

#include "platform/document_limits.h"
#include "platform/documents_to_exit.h"
#include "platform/open_failure.h"
#include "platform/page_resources.h"
#include "platform/pdf_error.h"
#include "platform/pdf_password.h"
#include "platform/readable_file.h"
#include "platform/sources_read.h"
#include "platform/windowed_file_source.h"

#include <QDir>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <system_error>
#include <utility>

namespace platform::pdf {

namespace {

// Runs `work`, giving the failures qpdf throws the PDF layer's own type.
template <typename Work> auto translating_failures(Work work) {
    try {
        return work();
    } catch (const PdfError&) {
        throw;
    } catch (const std::exception& error) {
        throw PdfError(error.what());
    }
}

std::atomic<bool> documents_kept_to_exit{false};

// Never freed, so what it holds stays reachable to the end.
std::vector<QPDF*>& kept_to_exit() {
    static auto* kept = new std::vector<QPDF*>;
    return *kept;
}

std::shared_ptr<QPDF> new_qpdf() {
    return std::shared_ptr<QPDF>(new QPDF, [](QPDF* qpdf) {
        if (!documents_kept_to_exit) {
            delete qpdf;
            return;
        }
        static std::mutex guard;
        const std::lock_guard lock(guard);
        kept_to_exit().push_back(qpdf);
    });
}

} // namespace

void keep_documents_to_exit() {
    documents_kept_to_exit = true;
}

// The file a document was opened from, held open for as long as the document or a page copied
// from it lives. Every save renames a new file into place, so an open file keeps the contents it
// had even while its path is rewritten (Replace Pages writes over its own source).
class Document::OpenFile {
  public:
    explicit OpenFile(const QString& path) : file_(open_for_reading(path)) {}

    // A reader of its own (own offset), so a second parse cannot disturb pages of the first.
    std::shared_ptr<WindowedFileSource> reader(const std::string& description) const {
        try {
            return std::make_shared<WindowedFileSource>(file_.reopened(), description);
        } catch (const std::system_error& error) {
            throw PdfError(file_failure_text(error.code(), QString::fromStdString(description)));
        }
    }

  private:
    // Opened with the system's own calls so the failure text is the system's own.
    static ReadableFile open_for_reading(const QString& path) {
        try {
            return ReadableFile::open(path);
        } catch (const std::system_error& error) {
            throw PdfError(file_failure_text(error.code(), path));
        }
    }

    ReadableFile file_;
};

Document Document::open(const QString& path) {
    Document document;
    document.file_ = std::make_shared<const OpenFile>(path);
    document.description_ = QDir::toNativeSeparators(path);
    document.parse(nullptr);
    return document;
}

Document Document::open_memory(std::string bytes, const QString& description) {
    Document document;
    document.bytes_ = std::make_shared<const std::string>(std::move(bytes));
    document.description_ = description;
    document.parse(nullptr);
    return document;
}

Document Document::empty() {
    Document document;
    document.description_ = "new document";
    document.qpdf_ = new_qpdf();
    document.qpdf_->setSuppressWarnings(true);
    document.qpdf_->emptyPDF();
    watch_source(document.qpdf_, nullptr, document.description_);
    return document;
}

void Document::parse(char const* password) {
    auto qpdf = new_qpdf();
    qpdf->setSuppressWarnings(true);
    std::shared_ptr<WindowedFileSource> source;
    try {
        const std::string description = description_.toStdString();
        if (file_) {
            source = file_->reader(description);
            qpdf->processInputSource(source, password);
        } else
            qpdf->processMemoryFile(description.c_str(), bytes_->data(), bytes_->size(), password);
    } catch (const QPDFExc& error) {
        if (error.getErrorCode() != qpdf_e_password)
            throw PdfError(open_failure_text(OpenFailure::damaged, description_));
        if (password)
            throw WrongPassword(open_failure_text(OpenFailure::wrong_password, description_));
        encrypted_ = true;
        locked_ = true;
        locked_reason_ = open_failure_text(OpenFailure::needs_password, description_);
        qpdf_.reset();
        return;
    } catch (const std::exception&) {
        throw PdfError(open_failure_text(OpenFailure::damaged, description_));
    }
    check_page_tree_depth(*qpdf, description_);
    qpdf_ = std::move(qpdf);
    limits_checked_ = false;
    if (source)
        source_ = source->opened();
    watch_source(qpdf_, source, description_);
    encrypted_ = qpdf_->isEncrypted();
    locked_ = false;
    // Only an encrypted document is parsed again (unlock); the parser holds a file of its own.
    if (!encrypted_)
        file_.reset();
}

void Document::unlock(const std::string& password) {
    if (!bytes_ && !file_)
        return;
    parse(protection_password(password).c_str());
}

QPDF& Document::qpdf() {
    if (locked_)
        throw PdfError(locked_reason_);
    return *qpdf_;
}

int Document::page_count() {
    // The document's own page list, not a copy of it: merges ask after every input.
    return translating_failures([&] { return static_cast<int>(qpdf().getAllPages().size()); });
}

std::vector<QPDFPageObjectHelper> Document::pages() {
    return translating_failures([&] {
        // Pages are read to be copied or changed, walks that go as deep as the objects go.
        const bool first = !std::exchange(limits_checked_, true);
        if (first)
            check_nesting_depth(qpdf(), description_);
        auto pages = QPDFPageDocumentHelper(qpdf()).getAllPages();
        if (first)
            check_annotation_counts(pages, description_);
        return pages;
    });
}

void Document::drop_unused_resources(const std::vector<QPDFPageObjectHelper>& pages,
                                     const Progress& progress) {
    translating_failures([&] {
        if (!pages_share_resources())
            return;
        UnusedResources unused;
        for (auto page : pages) {
            progress.stop_if_asked();
            unused.drop_from(page);
        }
    });
}

void Document::drop_resources_only_used_by(const std::vector<QPDFPageObjectHelper>& leaving,
                                           const std::vector<QPDFPageObjectHelper>& kept,
                                           const Progress& progress) {
    const bool frees_any = translating_failures(
        [&] { return pages_share_resources() && !staying_pages_use_all_of(kept, leaving); });
    if (frees_any)
        drop_unused_resources(kept, progress);
}

bool Document::pages_share_resources() {
    if (!shares_resources_)
        shares_resources_ = shares_resources(qpdf());
    return *shares_resources_;
}

std::vector<QPDFObjectHandle> append_pages(Document& target,
                                           const std::vector<QPDFPageObjectHelper>& pages,
                                           const Progress& progress) {
    QPDF& qpdf = target.qpdf();
    return translating_failures([&] {
        QPDFPageDocumentHelper helper(qpdf);
        for (const auto& page : pages) {
            progress.stop_if_asked();
            helper.addPage(page, false);
        }
        // qpdf keeps its page list up to date as pages are added; reading it copies nothing.
        const auto& all = qpdf.getAllPages();
        return std::vector<QPDFObjectHandle>(all.end() - static_cast<std::ptrdiff_t>(pages.size()),
                                             all.end());
    });
}

} // namespace platform::pdf
