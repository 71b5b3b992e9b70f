/*
 * Holds two PDF readers, one behind platform::pdf::Document and one behind reader::PageDocument,
 * to the same wording when a file cannot be read. Two helpers turn a reader's exception into its
 * text, and the test compares both texts with one expected sentence ending in the path. A second
 * test covers the message for a wrong password.
 */
#include "platform/pdf_document.h"
#include "platform/pdf_error.h"
#include "reader/page_document.h"
#include "tests/support/pdf_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What each reader says when it cannot give the pages of `path`.
std::string qpdf_failure(const QString& path) {
    // The page count is requested inside the try block because a locked file opens without an
    // error and fails only when its pages are needed.
    try {
        platform::pdf::Document::open(path).page_count();
    } catch (const std::exception& error) {
        return error.what();
    }
    // An ordinary text, so that an unexpected success shows up as a mismatch in the comparison.
    return "no failure";
}

std::string poppler_failure(const QString& path) {
    try {
        reader::PageDocument::open(path).page_count();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

TEST(OpenFailure, BothReadersWordTheSameFailureTheSameWay) {
    QTemporaryDir folder;
    const auto file = [&](const QString& name, const std::string& bytes) {
        fixtures::write_file(folder.filePath(name), bytes);
        return folder.filePath(name);
    };
    // The files are written while this array is being initialised; absent.pdf is deliberately not
    // created, and the second case passes the folder itself.
    const struct {
        QString path;
        std::string text;
    } cases[] = {
        {folder.filePath("absent.pdf"), "No such file or directory: "},
        {folder.path(), "Is a directory: "},
        {file("locked.pdf", fixtures::encrypted_pdf(fixtures::labelled_pdf(2), "secret")),
         "the document needs a password: "},
        {file("damaged.pdf", "%PDF-1.7\nnot really\n"),
         "not a readable PDF (damaged or of another kind): "},
        {file("words.pdf", "just some words\n"),
         "not a readable PDF (damaged or of another kind): "},
    };
    for (const auto& c : cases) {
        const std::string expected = c.text + c.path.toStdString();
        EXPECT_EQ(qpdf_failure(c.path), expected);
        EXPECT_EQ(poppler_failure(c.path), expected);
    }
}

TEST(OpenFailure, AWrongPasswordNamesTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("locked.pdf");
    fixtures::write_file(path, fixtures::encrypted_pdf(fixtures::labelled_pdf(1), "secret"));
    auto document = platform::pdf::Document::open(path);
    try {
        document.unlock("wrong");
        FAIL() << "the wrong password was taken";
    } catch (const platform::pdf::WrongPassword& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the password does not open the document: " + path.toStdString());
    }
}

} // namespace
