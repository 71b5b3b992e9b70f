#include "platform/pdf_document.h"

#include "platform/open_failure.h"
#include "platform/pdf_error.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::pdf {

namespace {

[[noreturn]] void fail_errno(const QString& path) {
    throw PdfError(file_failure_text(errno, path));
}

// Reads the whole file with plain POSIX calls so the failure text is the system's own.
std::string read_whole_file(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail_errno(path);
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int saved = errno;
            ::close(fd);
            errno = saved;
            fail_errno(path);
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace

Document Document::open(const QString& path) {
    return open_memory(read_whole_file(path), QDir::toNativeSeparators(path));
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
    document.qpdf_ = std::make_shared<QPDF>();
    document.qpdf_->setSuppressWarnings(true);
    document.qpdf_->emptyPDF();
    return document;
}

void Document::parse(char const* password) {
    auto qpdf = std::make_shared<QPDF>();
    qpdf->setSuppressWarnings(true);
    try {
        qpdf->processMemoryFile(description_.toStdString().c_str(), bytes_->data(), bytes_->size(),
                                password);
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
    qpdf_ = std::move(qpdf);
    encrypted_ = qpdf_->isEncrypted();
    locked_ = false;
}

void Document::unlock(const std::string& password) {
    if (!bytes_)
        return;
    parse(password.c_str());
}

QPDF& Document::qpdf() {
    if (locked_)
        throw PdfError(locked_reason_);
    return *qpdf_;
}

int Document::page_count() {
    return static_cast<int>(pages().size());
}

std::vector<QPDFPageObjectHelper> Document::pages() {
    try {
        return QPDFPageDocumentHelper(qpdf()).getAllPages();
    } catch (const PdfError&) {
        throw;
    } catch (const std::exception& error) {
        throw PdfError(error.what());
    }
}

void append_pages(Document& target, const std::vector<QPDFPageObjectHelper>& pages) {
    QPDFPageDocumentHelper helper(target.qpdf());
    try {
        for (const auto& page : pages)
            helper.addPage(page, false);
    } catch (const std::exception& error) {
        throw PdfError(error.what());
    }
}

} // namespace platform::pdf
