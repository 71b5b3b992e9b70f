/*
 * Drives the size-reduction tab the way a user would and checks what it shows and writes. Each
 * test puts a source into a temporary folder, fills the source entry by hand or through a scripted
 * file dialog, and calls reducePDF. It then compares the labels, the recorded message boxes, the
 * files in the folder and the contents of the output PDF. The tab's widgets are reached through
 * pointers in its namespace, so the fixture has to build the tab before a test body touches them.
 * The failure cases reuse the same fixture and expect an exception with labels and files
 * unchanged.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "split/reduce_size.h"
#include "split/size_text.h"
#include "tests/split/picture_pdf.h"
#include "tests/split/rendered_pages.h"
#include "tests/support/case_name.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/uncompressed_pdf.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

using app::seam::Box;
using app::seam::BoxKind;
namespace tab = split::reduce_size;

struct SizeCase {
    std::int64_t bytes;
    const char* shown;
};

// gtest calls this for the parameter in failure messages, which would otherwise show a dump of the
// struct's raw bytes.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.bytes << " bytes";
}

class MegabytesText : public testing::TestWithParam<SizeCase> {};

TEST_P(MegabytesText, RoundsToTheNearestTenth) {
    EXPECT_EQ(split::megabytes_text(GetParam().bytes), QString(GetParam().shown))
        << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MegabytesText,
                         testing::Values(SizeCase{0, "0.0 MB"}, SizeCase{1000, "0.0 MB"},
                                         SizeCase{52428, "0.0 MB"}, SizeCase{52429, "0.1 MB"},
                                         SizeCase{262144, "0.2 MB"}, SizeCase{786432, "0.8 MB"},
                                         SizeCase{1310720, "1.2 MB"},
                                         SizeCase{15 * 1048576, "15.0 MB"},
                                         SizeCase{15 * 1048576 - 1, "15.0 MB"},
                                         SizeCase{123456789, "117.7 MB"}),
                         tests::PrintedCaseName{});

class ReduceTab : public testing::Test {
  protected:
    // gtest runs this before each test body, so every test starts with a tab built into its own
    // frame_.
    void SetUp() override {
        app::create_fonts();
        tab::build(&frame_);
    }

    // Writes to one fixed name, so a second call in a test replaces the first source and
    // output_path() still fits it.
    QString source(const std::string& bytes) {
        fixtures::write_file(source_path(), bytes);
        return source_path();
    }
    QString source_path() const { return folder_.filePath("report.pdf"); }
    // The expected output lies beside the source, with the suffix put before the extension.
    QString output_path() const { return folder_.filePath("report_reduced.pdf"); }
    // Hidden files are listed too, so that a temporary with a leading dot would be noticed;
    // sorting by name lets tests compare with a fixed list.
    QStringList files() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The order is source entry, source size, reduced size; the expected lists in the tests rely
    // on it.
    QStringList labels() const {
        return {tab::rfilename->text(), tab::pdfsize->text(), tab::rpdfsize->text()};
    }
    // Boxes are compared letter for letter, so this text has to change together with the message
    // in the tab.
    Box success_box(const QString& output) const {
        return {BoxKind::information, "Reduce PDF Size",
                "File Size reduces successfuly. File stored as : " + output};
    }

    QWidget frame_;
    QTemporaryDir folder_;
    // Stands in for the dialogs: it hands out the file answers queued by a test, records each box
    // in boxes, and calls on_box while a box is being shown.
    app::seam::Script script_;
};

// Everything at document level survives the rewrite.
void expect_whole_document(const QString& path, int page_count) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    std::vector<int> pages;
    for (int page = 1; page <= page_count; ++page)
        pages.push_back(page);
    // The numbers shown on the pages must run from 1 to page_count in order, so a lost, doubled or
    // swapped page fails here.
    EXPECT_EQ(fixtures::shown_page_numbers(path), pages);
    EXPECT_EQ(QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines().size(),
              static_cast<size_t>(page_count));
    auto fields = QPDFAcroFormDocumentHelper(pdf).getFormFields();
    // A failed ASSERT leaves just this helper, not the calling test; it is needed here because the
    // next line reads fields[0].
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].getValueAsString(), "Ada");
    EXPECT_TRUE(QPDFPageLabelDocumentHelper(pdf).hasPageLabels());
    EXPECT_EQ(pdf.getTrailer().getKey("/Info").getKey("/Title").getUTF8Value(), "Fixture");
    auto metadata = pdf.getRoot().getKey("/Metadata");
    ASSERT_TRUE(metadata.isStream());
    EXPECT_NE(metadata.getStreamData()->getSize(), 0u);
    QPDFNameTreeObjectHelper dests(pdf.getRoot().getKey("/Names").getKey("/Dests"), pdf);
    QPDFObjectHandle last;
    ASSERT_TRUE(dests.findObject("last", last));
    // The destination must name the very object that is the last page of this file. Comparing
    // object and generation numbers catches a jump that leads to a leftover copy of the page.
    EXPECT_EQ(last.getArrayItem(0).getObjGen(),
              QPDFPageDocumentHelper(pdf).getAllPages().back().getObjectHandle().getObjGen());
}

// Every page's content lies in Flate streams, and the objects lie in object streams.
void expect_compressed(const QString& path) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    // The filter must be the plain name: a stream with an array of filters would fail even if
    // Flate were among them.
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
        for (auto& stream : page.getPageContents())
            EXPECT_TRUE(stream.getDict().getKey("/Filter").isNameAndEquals("/FlateDecode"));
    // The raw bytes are searched because qpdf resolves object streams while reading. A stream
    // cannot itself lie in an object stream, so this type name stays readable in the file.
    EXPECT_NE(fixtures::read_file(path).find("/ObjStm"), std::string::npos);
}

TEST_F(ReduceTab, WritesASmallerWholeDocumentThatRendersTheSame) {
    const QString path = source(fixtures::uncompressed_rich_pdf(4));
    const std::string before = fixtures::read_file(path);
    script_.answer_file(path);
    tab::openfiler();
    EXPECT_EQ(labels(), QStringList({path, "0.0 MB", ""}));
    // Runs while the box is up and so pins the order: the output is in place and its size shown
    // before the box, but the source entry is emptied after it.
    script_.on_box = [&](const Box&) {
        EXPECT_TRUE(QFileInfo(output_path()).isFile());
        EXPECT_EQ(tab::rpdfsize->text(), "The reduced size is: 0.0 MB");
        EXPECT_EQ(tab::rfilename->text(), path);
    };

    tab::reducePDF();

    EXPECT_EQ(script_.boxes, std::vector<Box>({success_box(output_path())}));
    EXPECT_EQ(labels(), QStringList({"", "", "The reduced size is: 0.0 MB"}));
    EXPECT_EQ(files(), QStringList({"report.pdf", "report_reduced.pdf"}));
    EXPECT_LT(QFileInfo(output_path()).size(), QFileInfo(path).size());
    expect_whole_document(output_path(), 4);
    expect_compressed(output_path());
    const auto rendered = split_test::rendered_pages(path);
    // Guards the comparison below, which two empty lists would pass.
    ASSERT_EQ(rendered.size(), 4u);
    EXPECT_EQ(split_test::rendered_pages(output_path()), rendered);
    // The source must still hold the bytes it had before the reduction.
    EXPECT_EQ(fixtures::read_file(path), before);
}

TEST_F(ReduceTab, ReducingTheOutputAgainAddsTheSuffixAndIsWrittenEvenIfNotSmaller) {
    source(fixtures::uncompressed_rich_pdf(2));
    tab::rfilename->setText(source_path()); // typed by hand: pdfsize stays as it was
    tab::reducePDF();
    const QString again = folder_.filePath("report_reduced_reduced.pdf");
    tab::rfilename->setText(output_path());
    tab::reducePDF();
    EXPECT_EQ(script_.boxes.back(), success_box(again));
    // The input is already compressed, so there is little left to gain: the second output may be
    // at most 64 bytes smaller than the first, or larger, and still has to be written.
    EXPECT_GE(QFileInfo(again).size(), QFileInfo(output_path()).size() - 64);
    EXPECT_EQ(split_test::rendered_pages(again), split_test::rendered_pages(source_path()));
    expect_whole_document(again, 2);
}

TEST_F(ReduceTab, ASecondReductionReplacesTheEarlierOutput) {
    source(fixtures::labelled_pdf(3));
    // This text is no PDF, so reading page numbers from the output below proves that it was
    // replaced.
    fixtures::write_file(output_path(), "an earlier reduction");
    tab::rfilename->setText(source_path());
    tab::reducePDF();
    EXPECT_EQ(fixtures::shown_page_numbers(output_path()), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(files(), QStringList({"report.pdf", "report_reduced.pdf"}));
}

TEST_F(ReduceTab, AnOwnerOnlyProtectedSourceKeepsItsProtection) {
    // With an empty password the file opens without asking, so neither processFile nor the
    // renderer has to be given one.
    source(fixtures::encrypted_pdf(fixtures::uncompressed_rich_pdf(2), ""));
    tab::rfilename->setText(source_path());
    tab::reducePDF();
    QPDF pdf;
    pdf.processFile(output_path().toLocal8Bit().constData());
    EXPECT_TRUE(pdf.isEncrypted());
    EXPECT_EQ(fixtures::shown_page_numbers(output_path()), std::vector<int>({1, 2}));
    EXPECT_EQ(split_test::rendered_pages(output_path()), split_test::rendered_pages(source_path()));
}

// A labelled document whose first page's content claims Flate but holds garbage.
std::string damaged_content_pdf() {
    // qpdf reads from this memory without copying it, so the string has to outlive pdf; being
    // declared first, it is destroyed last.
    const std::string labelled = fixtures::labelled_pdf(2);
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("damaged", labelled.data(), labelled.size());
    auto page = QPDFPageDocumentHelper(pdf).getAllPages().front();
    // replaceStreamData takes data as already encoded by the given filter, so the text is stored
    // as it stands under a Flate label.
    page.getPageContents().front().replaceStreamData("not flate data at all",
                                                     QPDFObjectHandle::newName("/FlateDecode"),
                                                     QPDFObjectHandle::newNull());
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // Without this the writer would try to decode the streams in order to recompress them; now the
    // garbage goes into the file unchanged.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()};
}

struct BadInput {
    const char* name;
    std::string bytes; // empty: the source entry stays empty
    // True puts a directory where the output file should go.
    bool blocked_output;
};

class ReduceFailures : public ReduceTab, public testing::WithParamInterface<BadInput> {};

TEST_P(ReduceFailures, EndWithNoBoxAndChangeNothing) {
    const auto& input = GetParam();
    if (!input.bytes.empty()) {
        source(input.bytes);
        tab::rfilename->setText(source_path());
    }
    // A file cannot take the place of a directory, so the write fails whatever rights the test
    // runs with. The directory does not disturb the comparison below, as files() leaves
    // directories out.
    if (input.blocked_output) {
        ASSERT_TRUE(QDir(folder_.path()).mkdir("report_reduced.pdf"));
    }
    // The size labels get texts of their own, so that clearing or rewriting either of them during
    // the failed run shows as a difference.
    tab::pdfsize->setText("1.0 MB");
    tab::rpdfsize->setText("The reduced size is: 0.5 MB");
    const QStringList before = labels();
    const QStringList files_before = files();

    EXPECT_ANY_THROW(tab::reducePDF());

    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(labels(), before);
    EXPECT_EQ(files(), files_before);
    if (!input.bytes.empty()) {
        EXPECT_EQ(fixtures::read_file(source_path()), input.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReduceFailures,
    testing::Values(BadInput{"EmptyEntry", "", false},
                    BadInput{"NotAPdf", "plain text, not a PDF", false},
                    BadInput{"NeedsAPassword",
                             fixtures::encrypted_pdf(fixtures::labelled_pdf(2), "Secret 1"), false},
                    BadInput{"DamagedPageContent", damaged_content_pdf(), false},
                    BadInput{"UnwritableOutput", fixtures::labelled_pdf(2), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Beside the button, read-only, keeping pictures at start; the choice reaches the job.
TEST_F(ReduceTab, TheImageChoiceStartsAtKeepingPicturesAndIsUsed) {
    ASSERT_NE(tab::rimages, nullptr);
    EXPECT_FALSE(tab::rimages->isEditable());
    EXPECT_EQ(tab::rimages->currentText(), "Keep images as they are");
    EXPECT_EQ(tab::rimages->count(), 3);

    // 1200 pixels drawn across 144 points, which is 2 inches, give 600 pixels per inch: plenty for
    // a reducing choice to take away.
    split_test::PictureDocument document;
    document.page("q 144 0 0 144 0 0 cm /Im1 Do Q",
                  split_test::drawing(document.image(split_test::photo(1200, 1200))));
    tab::rfilename->setText(source(document.bytes()));
    tab::reducePDF();
    // Read now, because the second reduction writes to the same output path.
    const auto kept = QFileInfo(output_path()).size();
    // The entry has to be filled again, since a successful reduction empties it.
    tab::rfilename->setText(source_path());
    tab::rimages->setCurrentIndex(2);
    tab::reducePDF();
    EXPECT_LT(QFileInfo(output_path()).size(), kept / 4);
    EXPECT_EQ(script_.boxes, std::vector<Box>(2, success_box(output_path())));
}

TEST_F(ReduceTab, ACancelledOpenerEmptiesTheEntryAndKeepsTheSize) {
    source(fixtures::labelled_pdf(1));
    // One answer is queued for two calls: the first openfiler uses it, and the second finds none
    // and ends as a cancelled dialog.
    script_.answer_file(source_path());
    tab::openfiler();
    EXPECT_EQ(tab::pdfsize->text(), "0.0 MB");
    EXPECT_ANY_THROW(tab::openfiler());
    EXPECT_EQ(tab::rfilename->text(), "");
    EXPECT_EQ(tab::pdfsize->text(), "0.0 MB");
}

TEST_F(ReduceTab, TheOpenerShowsTheSizeOfAnyFile) {
    const QString path = folder_.filePath("notes.txt");
    // 3 MB and 60000 bytes are about 3.057 MB, shown as 3.1. The opener accepts this text file;
    // reducePDF is what refuses it, and the path then stays in the entry.
    fixtures::write_file(path, std::string(3 * 1048576 + 60000, 'x'));
    script_.answer_file(path);
    tab::openfiler();
    EXPECT_EQ(tab::pdfsize->text(), "3.1 MB");
    EXPECT_ANY_THROW(tab::reducePDF());
    EXPECT_EQ(tab::rfilename->text(), path);
}

} // namespace
