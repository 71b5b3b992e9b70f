/*
 * Exercises opening, unlocking, writing and copying PDF documents against real files in a
 * temporary folder that lasts for one test. Fixtures are written to disk and opened by path;
 * results are read back through a new document, through qpdf directly or as raw bytes, so a write
 * is judged by what reached the disk. Failures are checked for their exception type and for what
 * they leave behind.
 */
#include "platform/pdf_document.h"
#include "platform/pdf_error.h"
#include "platform/pdf_writer.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {

using platform::pdf::Document;
using platform::pdf::PdfError;
using platform::pdf::WrongPassword;

class PdfDocument : public testing::Test {
  protected:
    QString path(const QString& name) const { return folder_.filePath(name); }
    // Writes the bytes and returns the full path, so a call can stand directly as the argument of
    // Document::open.
    QString fixture(const QString& name, const std::string& bytes) const {
        fixtures::write_file(path(name), bytes);
        return path(name);
    }
    // Includes hidden files so that a leftover temporary is seen. QDir sorts by name by default,
    // which the comparison with a fixed list relies on.
    QStringList folder_entries() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir folder_;
};

TEST_F(PdfDocument, OpenFailuresAreReadableSentences) {
    try {
        Document::open(path("absent.pdf"));
        FAIL();
    } catch (const PdfError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "No such file or directory: " + path("absent.pdf").toStdString());
    }
    EXPECT_THROW(Document::open(fixture("text.pdf", "just some words\n")), PdfError);
    EXPECT_THROW(Document::open(folder_.path()), PdfError);
}

TEST_F(PdfDocument, KeepsItsFileOpenSoThatPathMayBeRewrittenWhileInUse) {
    const QString source = fixture("three.pdf", fixtures::labelled_pdf(3));
    auto document = Document::open(source);
    // With the name gone, the page count below can come only from the file the document still
    // holds open. Writing to the same path then creates a new file while the old one is being
    // read.
    QFile::remove(source);
    EXPECT_EQ(document.page_count(), 3);
    platform::pdf::write(document, source);
    EXPECT_EQ(Document::open(source).page_count(), 3);
}

TEST_F(PdfDocument, ALockedFileGivesNoPagesUntilUnlocked) {
    const QString source =
        fixture("locked.pdf", fixtures::encrypted_pdf(fixtures::labelled_pdf(2), "user-pw"));
    auto document = Document::open(source);
    EXPECT_TRUE(document.is_encrypted());
    EXPECT_TRUE(document.is_locked());
    // Opening a locked file succeeds; asking for its pages is what throws. A wrong password leaves
    // the document locked but usable, so the same object can be unlocked afterwards.
    EXPECT_THROW(document.page_count(), PdfError);
    EXPECT_THROW(document.unlock("wrong"), WrongPassword);
    EXPECT_TRUE(document.is_locked());
    document.unlock("user-pw");
    EXPECT_FALSE(document.is_locked());
    EXPECT_EQ(document.page_count(), 2);
}

TEST_F(PdfDocument, AnOwnerPasswordOnlyFileOpensWithoutOne) {
    auto document = Document::open(
        fixture("owner.pdf", fixtures::encrypted_pdf(fixtures::labelled_pdf(1), "")));
    // Being encrypted and being locked are separate states: this file is encrypted, yet its pages
    // can be counted without a call to unlock().
    EXPECT_TRUE(document.is_encrypted());
    EXPECT_FALSE(document.is_locked());
    EXPECT_EQ(document.page_count(), 1);
}

TEST_F(PdfDocument, EncryptedOutputIsAes256AndOpensOnlyWithThePassword) {
    auto document = Document::open(fixture("plain.pdf", fixtures::labelled_pdf(2)));
    // The password has a letter outside ASCII, so the check also covers how it is encoded on the
    // way to the library.
    platform::pdf::write_encrypted(document, path("secret.pdf"), "pässword");

    QPDF check;
    EXPECT_THROW(check.processFile(path("secret.pdf").toLocal8Bit().constData()), QPDFExc);
    // A fresh object is used for the successful read, apart from the one whose processFile call
    // threw.
    QPDF opened;
    opened.processFile(path("secret.pdf").toLocal8Bit().constData(), "pässword");
    int revision = 0;
    int permissions = 0;
    int version = 0;
    QPDF::encryption_method_e stream{}, string{}, file{};
    ASSERT_TRUE(opened.isEncrypted(revision, permissions, version, stream, string, file));
    // Revision 6 together with the AESv3 method is the AES-256 scheme of PDF 2.0.
    EXPECT_EQ(revision, 6);
    EXPECT_EQ(stream, QPDF::e_aesv3);
    EXPECT_FALSE(opened.getEncryptionKey().empty());
    EXPECT_EQ(QPDFPageDocumentHelper(opened).getAllPages().size(), 2u);
}

TEST_F(PdfDocument, AFailedWriteLeavesNeitherAPartialFileNorATemporaryOne) {
    const QString target = fixture("out.pdf", "previous content");
    auto document = Document::open(fixture("in.pdf", fixtures::labelled_pdf(1)));
    // The callback is handed the QPDFWriter and throws from within the write, and the same
    // exception type must reach the caller.
    EXPECT_THROW(platform::pdf::write(document, target,
                                      [](QPDFWriter&) { throw PdfError("stopped mid-way"); }),
                 PdfError);
    EXPECT_EQ(fixtures::read_file(target), "previous content");
    // Just the two fixtures may remain, since a third name would be a temporary left by the failed
    // write.
    EXPECT_EQ(folder_entries(), QStringList({"in.pdf", "out.pdf"}));
}

TEST_F(PdfDocument, WritingIntoAMissingFolderFails) {
    auto document = Document::open(fixture("in.pdf", fixtures::labelled_pdf(1)));
    EXPECT_THROW(platform::pdf::write(document, path("no/such/folder/out.pdf")), std::exception);
}

TEST_F(PdfDocument, PagesCopiedToANewDocumentKeepTheirOrder) {
    auto source = Document::open(fixture("in.pdf", fixtures::labelled_pdf(3)));
    auto target = Document::empty();
    auto pages = source.pages();
    // Indices count from 0 while the labels count from 1, so indices 2 and 0 come out as pages 3
    // and 1.
    platform::pdf::append_pages(target, {pages[2], pages[0]});
    platform::pdf::write(target, path("out.pdf"));
    EXPECT_EQ(fixtures::shown_page_numbers(path("out.pdf")), std::vector<int>({3, 1}));
}

} // namespace
