/*
 * Drives the tab that stamps one text onto a range of pages of one PDF, from the file picker and
 * colour chooser to the written copy. A test fills the entries, calls the handler and then reads
 * the box shown, the entries left and the PDF on disk through the probe. Success writes the whole
 * document with only the range stamped and then empties the entries. A refusal shows one error
 * box, writes no file and leaves the entries as typed. The colour chosen lives in the swatch,
 * which the stamping reads at the next run.
 */
#include "app/last_directory.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/watermark/pdf_probe.h"
#include "tests/watermark/tab_fixture.h"
#include "watermark/tab_widgets.h"
#include "watermark/watermark_pages.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

using app::seam::BoxKind;
using namespace watermark::watermark_pages;

// Outline, form field, page labels, metadata and a named destination.
const std::string ten_pages_with_everything = probe::edited_pdf(
    fixtures::labelled_pdf({.pages = 10, .outline = true, .form_field = true, .page_labels = true}),
    [](QPDF& pdf, std::vector<QPDFPageObjectHelper>& pages) {
        // An explicit destination refers to the page object itself, here the fifth page (index 4).
        // If a copy replaced its page objects without care, this link would point at nothing.
        auto destination = QPDFObjectHandle::newArray(
            {pages[4].getObjectHandle(), QPDFObjectHandle::newName("/Fit")});
        // A name tree leaf lists keys and values in turn, so the name sits at index 0 and its
        // destination at index 1, where the test later reads it.
        auto tree =
            QPDFObjectHandle::newArray({QPDFObjectHandle::newString("chapter"), destination});
        auto names = QPDFObjectHandle::newDictionary();
        names.replaceKey("/Dests", QPDFObjectHandle::newDictionary({{"/Names", tree}}));
        pdf.getRoot().replaceKey("/Names", names);
    });

// Builds the tab into the fixture's frame for each test, so no typed value or chosen colour is
// carried over from the test before.
class WatermarkPages : public TabTest {
  protected:
    WatermarkPages() { build(frame.get()); }

    void fill(const QString& path, const QString& text, const QString& start, const QString& end) {
        wrepfilename->setText(path);
        water_single_text->setText(text);
        water_start_page->setText(start);
        water_end_page->setText(end);
    }
    // The order is that of the arguments of fill, so a refused run can be compared directly with
    // what was typed.
    QStringList entries() const {
        return {wrepfilename->text(), water_single_text->text(), water_start_page->text(),
                water_end_page->text()};
    }
};

TEST_F(WatermarkPages, StartsEmptyWithItsLabelsSwatchAndOrientation) {
    EXPECT_EQ(wtotalpages->text(), "#pages");
    EXPECT_EQ(watermark::swatch_colour(colorbox), "Grey");
    EXPECT_EQ(wpage_orientation->currentText(), "Portrait");
    EXPECT_EQ(wpage_orientation->count(), 3);
    EXPECT_EQ(entries(), QStringList(4));
    QStringList buttons;
    // The buttons are looked up by their captions among all the frame's children, so the check
    // does not depend on where the layout puts them.
    for (auto* button : frame->findChildren<QPushButton*>())
        buttons << button->text();
    EXPECT_TRUE(buttons.contains("Add Watermark"));
    EXPECT_TRUE(buttons.contains("Select Color"));
}

TEST_F(WatermarkPages, PickerShowsThePageCountAndTheWholeRange) {
    // A made-up folder makes it visible where the dialog opens. The picked file lies elsewhere,
    // and the remembered folder must still be this one afterwards.
    app::last_directory = "/somewhere";
    const QString path = source("twelve.pdf", fixtures::labelled_pdf(12));
    script.answer_file(path);
    openwaterfile();
    EXPECT_EQ(wrepfilename->text(), path);
    EXPECT_EQ(wtotalpages->text(), "12 Pages");
    EXPECT_EQ(water_start_page->text(), "1");
    EXPECT_EQ(water_end_page->text(), "12");
    ASSERT_EQ(script.file_dialogs.size(), 1u);
    EXPECT_EQ(script.file_dialogs[0].title, "Select a File");
    EXPECT_EQ(script.file_dialogs[0].folder, "/somewhere");
    EXPECT_EQ(app::last_directory, "/somewhere");
    // The folder is a global that outlives the fixture, so it is emptied to keep the value out of
    // later tests.
    app::last_directory.clear();

    openwaterfile(); // cancelled
    EXPECT_EQ(wrepfilename->text(), path);
    EXPECT_TRUE(script.boxes.empty());
}

// The path entry follows the new choice at once, but the page count and range are replaced only
// after a successful read. After the failure the entry names the broken file beside the values of
// the twelve page one.
TEST_F(WatermarkPages, PickerOfAnUnreadableFileKeepsThePathAndTheFormerValues) {
    script.answer_file(source("twelve.pdf", fixtures::labelled_pdf(12)));
    openwaterfile();
    const QString broken = source("broken.pdf", "not a pdf at all");
    script.answer_file(broken);
    openwaterfile();
    EXPECT_EQ(wrepfilename->text(), broken);
    EXPECT_EQ(wtotalpages->text(), "12 Pages");
    EXPECT_EQ(water_end_page->text(), "12");
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].kind, BoxKind::error);
    EXPECT_EQ(script.boxes[0].title, "Watermark Pages");
    EXPECT_TRUE(script.boxes[0].message.startsWith("Could not read PDF: "))
        << script.boxes[0].message.toStdString();
    // The box must say more than its fixed beginning, so the reason for the failure has to reach
    // the user.
    EXPECT_GT(script.boxes[0].message.size(), QString("Could not read PDF: ").size());
}

TEST_F(WatermarkPages, ColourChooserSetsTheSwatchAndCancelKeepsIt) {
    script.answer_colour("#ff0000");
    set_text_color();
    EXPECT_EQ(watermark::swatch_colour(colorbox), "#ff0000");
    // No second answer was queued, so this dialog counts as cancelled. The count of 2 below proves
    // that it was shown and not skipped.
    set_text_color();
    EXPECT_EQ(watermark::swatch_colour(colorbox), "#ff0000");
    EXPECT_EQ(script.colour_dialogs, 2);
}

TEST_F(WatermarkPages, WritesTheWholeDocumentWithTheRangeStampedThenEmptiesTheEntries) {
    // The name has two dots and only the last suffix is removed, so the output is
    // "report.final_watermark.pdf".
    const QString path = source("report.final.pdf", ten_pages_with_everything);
    // The entries are typed untidily on purpose: text and numbers are trimmed, and page 0 is
    // raised to 1, so pages 1 to 3 of 10 get the stamp.
    fill(path, "  SAMPLE \t", " 0 ", "3");
    QStringList entries_while_box_up;
    // Reads the entries while the box is up: the path must still be there then, and be gone once
    // the handler returns.
    script.on_box = [&](const app::seam::Box&) { entries_while_box_up = entries(); };
    watermarkPages();

    // The message shows the path with the platform's own separators, so the expected text is
    // converted the same way.
    const QString written = QDir::toNativeSeparators(output("report.final_watermark.pdf"));
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].kind, BoxKind::information);
    EXPECT_EQ(script.boxes[0].title, "Watermark Pages");
    EXPECT_EQ(script.boxes[0].message,
              "Success! Selected page(s) watermarked.\nFile saved as:\n" + written);
    EXPECT_EQ(entries_while_box_up[0], path);
    EXPECT_EQ(entries(), QStringList(4));
    EXPECT_EQ(watermark::swatch_colour(colorbox), "Grey");

    EXPECT_EQ(probe::stamps_per_page(written), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(probe::page_letters(written, 1).contains("SAMPLE"));
    EXPECT_FALSE(probe::page_letters(written, 1).contains(" SAMPLE"));
    QPDF pdf;
    pdf.processFile(written.toLocal8Bit().constData());
    EXPECT_TRUE(pdf.getRoot().getKey("/Outlines").isDictionary());
    EXPECT_TRUE(pdf.getRoot().getKey("/AcroForm").getKey("/Fields").isArray());
    EXPECT_TRUE(pdf.getRoot().getKey("/PageLabels").isDictionary());
    EXPECT_EQ(pdf.getTrailer().getKey("/Info").getKey("/Title").getUTF8Value(), "Fixture");
    auto destination =
        pdf.getRoot().getKey("/Names").getKey("/Dests").getKey("/Names").getArrayItem(1);
    // Both sides are read from the written file, so the check holds even if the writer renumbered
    // the objects: the named destination must still be the fifth page.
    EXPECT_EQ(destination.getArrayItem(0).getObjGen(),
              QPDFPageDocumentHelper(pdf).getAllPages()[4].getObjectHandle().getObjGen());
}

TEST_F(WatermarkPages, BringsTheTypedRangeIntoTheDocument) {
    const QString path = source("ten.pdf", fixtures::labelled_pdf(10));
    // In a document of 10 pages, 8 to 3 stamps pages 3 to 8, and 12 to 15 stamps page 10 alone.
    // The last row pairs a padded 4 with an Arabic-Indic 4, so digits of other scripts must be
    // read as numbers too.
    const struct {
        const char* start;
        const char* end;
        std::vector<int> stamps;
    } cases[] = {
        {"0", "3", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},   {"8", "3", {0, 0, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"12", "15", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}, {"-5", "-1", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {" 4 ", "٤", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The entries are filled anew each time because a successful run empties them. All the
        // cases write the same output file, and since each starts from the unstamped source, no
        // stamps add up.
        fill(path, "SAMPLE", c.start, c.end);
        watermarkPages();
        EXPECT_EQ(probe::stamps_per_page(output("ten_watermark.pdf")), c.stamps)
            << c.start << " to " << c.end;
    }
}

// The source opens without a password but forbids printing and changes, and the stamped copy must
// forbid the same.
TEST_F(WatermarkPages, ARestrictedSourceKeepsItsRestrictions) {
    fill(source("owned.pdf", fixtures::restricted_pdf(fixtures::labelled_pdf(2))), "SAMPLE", "1",
         "2");
    watermarkPages();
    EXPECT_EQ(fixtures::protection_of(output("owned_watermark.pdf")),
              (fixtures::Protection{.encrypted = true, .printing = false, .changes = false}));
    EXPECT_EQ(probe::stamps_per_page(output("owned_watermark.pdf")), (std::vector<int>{1, 1}));
}

TEST_F(WatermarkPages, RefusesATextNoInstalledFontCanDrawNamingItsCharacters) {
    // U+0378 is no character of Unicode, so no font has a glyph for it.
    fill(source("ten.pdf", fixtures::labelled_pdf(2)), QString::fromUtf8("DRAFT \u0411\u0378"), "1",
         "2");
    watermarkPages();
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].kind, BoxKind::error);
    EXPECT_EQ(script.boxes[0].title, "Watermark Pages");
    // The Cyrillic letter in the same text can be drawn, so the message must name U+0378 alone and
    // not the whole text.
    EXPECT_EQ(script.boxes[0].message,
              QString::fromUtf8("No installed font can draw these characters of the watermark "
                                "text: \u0378 (U+0378)"));
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_FALSE(wrepfilename->text().isEmpty());
}

TEST_F(WatermarkPages, RefusesBadInputWithItsBoxAndKeepsTheEntries) {
    const QString ten = source("ten.pdf", fixtures::labelled_pdf(10));
    const QString damaged = source("damaged.pdf", "%PDF-1.7\nnothing else");
    // This file needs a user password, and the tab has no entry for one, so it ends as a file that
    // cannot be opened.
    const QString locked =
        source("locked.pdf", fixtures::encrypted_pdf(fixtures::labelled_pdf(2), "user"));
    const QString missing = sources.filePath("missing.pdf");
    // A valid PDF without pages is made in memory, to tell "has no pages" apart from "could not be
    // opened". The output target must be set before write, and the buffer is there only after it.
    QPDF empty_pdf;
    empty_pdf.emptyPDF();
    QPDFWriter writer(empty_pdf);
    writer.setOutputMemory();
    writer.write();
    const auto buffer = writer.getBufferSharedPointer();
    // The size is passed explicitly because PDF data may contain zero bytes, at which a plain C
    // string would end.
    const QString no_pages =
        source("none.pdf",
               std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()));

    // The first row lacks both path and text and still gets the file error, so the path is checked
    // before the text. Spaces alone count as no path, and a no-break space between spaces counts
    // as no text.
    const struct {
        QString path, text, start, end, message;
    } cases[] = {
        {"", "", "1", "2", "File Error!! Please select a valid file"},
        {"  ", "SAMPLE", "1", "2", "File Error!! Please select a valid file"},
        {ten, " \u00A0 ", "1", "2", "Please Enter Watermark Text"},
        {ten, "SAMPLE", "", "2", "Invalid start/end page numbers"},
        {ten, "SAMPLE", "2.5", "2", "Invalid start/end page numbers"},
        {ten, "SAMPLE", "1", "two", "Invalid start/end page numbers"},
        {damaged, "SAMPLE", "1", "2", "Could not open PDF:\n"},
        {locked, "SAMPLE", "1", "2", "Could not open PDF:\n"},
        {missing, "SAMPLE", "1", "2", "Could not open PDF:\n"},
        {no_pages, "SAMPLE", "1", "2", "This PDF has no pages."},
    };
    for (const auto& c : cases) {
        script.boxes.clear();
        fill(c.path, c.text, c.start, c.end);
        watermarkPages();
        ASSERT_EQ(script.boxes.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(script.boxes[0].kind, BoxKind::error);
        EXPECT_EQ(script.boxes[0].title, "Watermark Pages");
        EXPECT_TRUE(script.boxes[0].message.startsWith(c.message))
            << script.boxes[0].message.toStdString();
        // Messages that end in a line break are only the start of the box text, and a reason must
        // follow them.
        if (c.message.endsWith('\n')) {
            EXPECT_GT(script.boxes[0].message.size(), c.message.size());
        }
        // The comparison is with the untrimmed input: trimming applies to the values used and must
        // not rewrite what the user sees.
        EXPECT_EQ(entries(), (QStringList{c.path, c.text, c.start, c.end}));
    }
    // Every press makes the output folder, even a refused one; nothing was written into it.
    EXPECT_TRUE(QFileInfo(output_folder()).isDir());
    EXPECT_TRUE(outputs().isEmpty());
}

TEST_F(WatermarkPages, ReportsAnOutputThatCannotBeWrittenAndLeavesNoPartialFile) {
    const QString path = source("report.pdf", fixtures::labelled_pdf(2));
    // A folder with the output's own name makes the write fail on any platform, without touching
    // permissions. The listing at the end is still empty, so it does not count this folder.
    ASSERT_TRUE(QDir().mkpath(output("report_watermark.pdf")));
    fill(path, "SAMPLE", "1", "2");
    watermarkPages();
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].kind, BoxKind::error);
    EXPECT_TRUE(script.boxes[0].message.startsWith("Could not write output:\n"));
    EXPECT_EQ(entries(), (QStringList{path, "SAMPLE", "1", "2"}));
    EXPECT_TRUE(outputs().isEmpty());
}

TEST_F(WatermarkPages, StampsInMidGreyUntilAColourIsPickedAndInThePickedColourAfter) {
    const QString path = source("report.pdf", fixtures::labelled_pdf(1));
    fill(path, "SAMPLE", "1", "1");
    watermarkPages();
    // Without red pixels in the first copy, red found after the colour is picked can only come
    // from the stamp.
    EXPECT_EQ(probe::red_ink(probe::render_page(output("report_watermark.pdf"), 1)).pixels, 0);
    const QImage grey = probe::render_page(output("report_watermark.pdf"), 1);
    // A stamp of grey 128 at one fifth opacity on white gives 0.8 x 255 + 0.2 x 128 = 229.6,
    // rounded to 230. Counting that exact value checks colour and opacity together.
    int mid_grey_at_one_fifth = 0;
    for (int row = 0; row < grey.height(); ++row)
        for (int column = 0; column < grey.width(); ++column)
            if (grey.pixel(column, row) == qRgb(230, 230, 230))
                ++mid_grey_at_one_fifth;
    // The threshold asks for filled letter strokes, since a few pixels of that value could come
    // from smoothed edges alone.
    EXPECT_GT(mid_grey_at_one_fifth, 500);

    script.answer_colour("#ff0000");
    set_text_color();
    // The first run emptied the entries but not the swatch, so they are typed again while the
    // picked colour stays.
    fill(path, "SAMPLE", "1", "1");
    watermarkPages();
    EXPECT_GT(probe::red_ink(probe::render_page(output("report_watermark.pdf"), 1)).pixels, 500);
}

} // namespace
