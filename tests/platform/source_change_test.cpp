/*
 * Checks what a write does when the PDF it reads from is altered or damaged on disk. The
 * parameterised test crosses ways of changing an open source with ways of writing it, and expects
 * an error that names the source and no output left behind. The later tests cover a source
 * replaced by rename, which is still written as it was opened, and sources damaged beforehand:
 * content that cannot be read during the write fails the job, while a cross-reference table
 * rebuilt on opening does not.
 */
#include "platform/pdf_document.h"
#include "platform/pdf_error.h"
#include "platform/pdf_writer.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>
#include <unistd.h>

namespace {

using platform::pdf::Document;

// How the source is changed by someone else once the job has opened it.
struct Change {
    std::string name;
    std::function<void(const QString& source)> apply;
};

// How a job writes its output from the opened source.
struct Output {
    std::string name;
    std::function<void(Document& source, const QString& path, const platform::Progress&)> write;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}
void PrintTo(const Output& output, std::ostream* out) {
    *out << output.name;
}

// The ASSERT macros return from the function they stand in, so a helper that uses them has to
// return void. A failure here ends the helper only; the test that called it runs on.
void cut_to_half(const QString& source) {
    ASSERT_EQ(::truncate(QFile::encodeName(source).constData(), QFileInfo(source).size() / 2), 0);
}

// Same size, other bytes: a copy written over it in place.
void overwrite_in_place(const QString& source) {
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // With a 1000-byte file, 500 spaces go over bytes 250 to 749: the first and last quarters stay
    // as they were, and so does the size.
    const std::string filler(static_cast<std::size_t>(file.size() / 2), ' ');
    ASSERT_TRUE(file.seek(file.size() / 4));
    ASSERT_EQ(file.write(filler.data(), static_cast<qint64>(filler.size())),
              static_cast<qint64>(filler.size()));
}

void append_bytes(const QString& source) {
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // A PDF comment after the end: the bytes that were there before keep their places and values,
    // so the file's length and times are what give the change away.
    file.write("\n% more\n");
}

class SourceChangedWhileRead : public testing::TestWithParam<std::tuple<Change, Output>> {
  protected:
    QTemporaryDir folder_;
    // Has to stay below folder_: members are initialised in the order they are declared, and both
    // paths are built from the folder.
    QString source_ = folder_.filePath("source.pdf");
    QString output_ = folder_.filePath("out.pdf");
};

TEST_P(SourceChangedWhileRead, FailsTheJobAndWritesNothing) {
    const auto& [change, output] = GetParam();
    fixtures::write_file(source_, fixtures::labelled_pdf({.pages = 200, .image_bytes = 2'000}));
    auto document = Document::open(source_);
    ASSERT_EQ(document.page_count(), 200);
    bool changed = false;
    // The source changes as the write starts, when most of it is still to be read.
    const platform::Progress progress(
        [&](const QString&, qint64, qint64) {
            // exchange returns the old value, so the first report applies the change and later
            // ones skip it. Without that, cut_to_half would halve the file again at each report.
            if (!std::exchange(changed, true))
                change.apply(source_);
        },
        nullptr);
    try {
        output.write(document, output_, progress);
        // Records the failure without throwing, so the handler below does not see it. An exception
        // of another type is not caught here and fails the test as well.
        ADD_FAILURE() << "the write succeeded";
    } catch (const platform::pdf::PdfError& error) {
        EXPECT_EQ(std::string(error.what()), QDir::toNativeSeparators(source_).toStdString() +
                                                 " changed while it was read; nothing was written");
    }
    // Without a progress report the source would never have been touched, and an error would have
    // had some other cause.
    EXPECT_TRUE(changed);
    // Hidden files are listed too, so a partly written temporary file with a dot name would also
    // be noticed.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"source.pdf"});
}

// Three changes times four outputs give twelve tests, each named after its pair, such as
// CutShortCopied.
INSTANTIATE_TEST_SUITE_P(
    Sources, SourceChangedWhileRead,
    testing::Combine(
        testing::Values(Change{"CutShort", cut_to_half},
                        Change{"OverwrittenInPlace", overwrite_in_place},
                        Change{"Lengthened", append_bytes}),
        testing::Values(
            Output{"Copied",
                   [](Document& source, const QString& path, const platform::Progress& progress) {
                       platform::pdf::write(source, path, {}, progress);
                   }},
            Output{"Encrypted",
                   [](Document& source, const QString& path, const platform::Progress& progress) {
                       platform::pdf::write_encrypted(source, path, "pw", progress);
                   }},
            Output{"Recompressed",
                   [](Document& source, const QString& path, const platform::Progress& progress) {
                       platform::pdf::write(
                           source, path,
                           [](QPDFWriter& writer) {
                               // Makes qpdf decode streams that are already Flate-compressed and
                               // compress them again, where it could otherwise pass their bytes
                               // through.
                               writer.setRecompressFlate(true);
                               writer.setObjectStreamMode(qpdf_o_generate);
                           },
                           progress);
                   }},
            Output{"Merged",
                   [](Document& source, const QString& path, const platform::Progress& progress) {
                       // The document being written is a new one, yet its page data still comes
                       // from the source, and the error has to name that source.
                       auto merged = Document::empty();
                       platform::pdf::append_pages(merged, source.pages());
                       platform::pdf::write(merged, path, {}, progress);
                   }})),
    [](const auto& info) { return std::get<0>(info.param).name + std::get<1>(info.param).name; });

// A file replaced under its name (an editor saving by rename) leaves the open file as it was:
// the job reads what it opened and succeeds.
TEST(SourceReplacedUnderItsName, StillWritesWhatWasOpened) {
    QTemporaryDir folder;
    const QString source = folder.filePath("source.pdf");
    const QString output = folder.filePath("out.pdf");
    fixtures::write_file(source, fixtures::labelled_pdf(20));
    auto document = Document::open(source);
    document.pages();
    fixtures::write_file(folder.filePath("other.pdf"), fixtures::labelled_pdf(3));
    // QFile::rename does not replace an existing file, so the old one goes first. Its data stays
    // readable for as long as it is held open.
    ASSERT_TRUE(QFile::remove(source));
    ASSERT_TRUE(QFile::rename(folder.filePath("other.pdf"), source));
    platform::pdf::write(document, output);
    // The original has 20 pages and the replacement 3, so the count tells which of the two was
    // read.
    EXPECT_EQ(fixtures::shown_page_numbers(output).size(), 20u);
}

// Three labelled pages written without object streams, with `damage` done to their bytes.
std::string damaged_pdf(const std::function<void(QPDF&, std::string&)>& damage) {
    const std::string labelled = fixtures::labelled_pdf(3);
    QPDF pdf;
    // qpdf reads from this buffer without copying it, so the string has to outlive the QPDF
    // object.
    pdf.processMemoryFile("labelled", labelled.data(), labelled.size());
    std::string bytes = fixtures::write_to_memory(
        pdf, [](QPDFWriter& writer) { writer.setObjectStreamMode(qpdf_o_disable); });
    damage(pdf, bytes);
    return bytes;
}

// The second page's content can no longer be found where the file says it lies; nothing looks
// at it before the write.
void hide_second_page_content(QPDF& pdf, std::string& bytes) {
    const auto contents = QPDFPageDocumentHelper(pdf).getAllPages().at(1).getPageContents();
    const std::string header = std::to_string(contents.front().getObjectID()) + " 0 obj";
    // The newline in front keeps a search for "7 0 obj" from stopping inside "17 0 obj"; the
    // replacement starts one byte later and leaves it in place.
    const auto at = bytes.find("\n" + header);
    ASSERT_NE(at, std::string::npos);
    // As many spaces as there were characters: no later byte moves, so the offsets of the other
    // objects still hold.
    bytes.replace(at + 1, header.size(), std::string(header.size(), ' '));
}

// The file no longer says where its cross-reference table lies: qpdf rebuilds it on opening.
void lose_the_xref_offset(QPDF&, std::string& bytes) {
    // The last startxref is the one a reader starts from. Everything after it is replaced, and
    // offset 0 leads to the file's header instead of a table.
    const auto at = bytes.rfind("startxref\n");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, std::string::npos, "startxref\n0\n%%EOF\n");
}

TEST(SourceDamage, FoundWhileWritingFailsTheJobAndWritesNothing) {
    QTemporaryDir folder;
    const QString source = folder.filePath("source.pdf");
    fixtures::write_file(source, damaged_pdf(hide_second_page_content));
    auto document = Document::open(source);
    ASSERT_EQ(document.page_count(), 3);
    try {
        platform::pdf::write(document, folder.filePath("out.pdf"));
        ADD_FAILURE() << "the write succeeded";
    } catch (const platform::pdf::PdfError& error) {
        // Only the fixed beginning is compared; the reason in the parentheses is left open and
        // printed if the check fails.
        EXPECT_TRUE(std::string(error.what())
                        .starts_with("Could not read all of " +
                                     QDir::toNativeSeparators(source).toStdString() + " ("))
            << error.what();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"source.pdf"});
}

TEST(SourceDamage, RepairedOnOpeningIsAccepted) {
    QTemporaryDir folder;
    const QString source = folder.filePath("source.pdf");
    const QString output = folder.filePath("out.pdf");
    fixtures::write_file(source, damaged_pdf(lose_the_xref_offset));
    auto document = Document::open(source);
    ASSERT_EQ(document.page_count(), 3);
    // The warning proves that the file really was repaired on opening. The write below must not
    // take it for damage met while writing.
    ASSERT_TRUE(document.qpdf().anyWarnings());
    platform::pdf::write_encrypted(document, output, "pw");
    EXPECT_EQ(fixtures::shown_page_numbers(output, "pw"), (std::vector<int>{1, 2, 3}));
}

} // namespace
