/*
 * Drives the tab that stamps several texts onto one source, by filling its widgets, calling its
 * handlers directly and reading back the boxes, the list colours and the PDFs written. A run takes
 * the texts in list order: each one either gives an output file and turns green, or gives a box
 * and turns red, and the run goes on to the next. One closing box follows the last text, even if
 * every text was refused. Dialog answers must be queued in the script before a handler runs, and
 * boxes pile up there until a test clears them.
 */
#include "app/named_colours.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/watermark/pdf_probe.h"
#include "tests/watermark/tab_fixture.h"
#include "watermark/tab_widgets.h"
#include "watermark/watermark_multiple.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <qpdf/QPDF.hh>

namespace {

using app::seam::BoxKind;
using namespace watermark::watermark_multiple;

// The constructor builds the tab into the fixture's frame, so each test starts with new widgets.
// The handlers take no arguments and work on the same widget pointers the tests use, which is why
// setting an entry is enough to prepare a run.
class WatermarkMultiple : public TabTest {
  protected:
    WatermarkMultiple() { build(frame.get()); }

    // The key press is sent straight to the entry and handled before sendEvent returns, so no
    // focus or visible window is needed and the list can be read at once.
    void press_return_with(const QString& text) {
        water_text->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(water_text, &press);
    }
    void add_texts(const QStringList& texts) {
        for (const auto& text : texts)
            press_return_with(text);
    }
    void fill(const QString& path, const QString& start, const QString& end) {
        wrepmfilename->setText(path);
        water_start_mpage->setText(start);
        water_end_mpage->setText(end);
    }
    // Turns each list line's text colour into a word, top to bottom. A line the run has not
    // reached has neither colour and reads as "default", which lets a test see how far a run had
    // come.
    QStringList marks() const {
        QStringList colours;
        for (int i = 0; i < watermark_list->count(); ++i) {
            const QColor colour = watermark_list->item(i)->foreground().color();
            colours << (colour == app::named_colour("green") ? "green"
                        : colour == app::named_colour("red") ? "red"
                                                             : "default");
        }
        return colours;
    }
    // The order is path, first page, last page, text. Tests compare this with QStringList(4), four
    // null strings, which equal empty ones in Qt. The password is left out because a run keeps it.
    QStringList entries() const {
        return {wrepmfilename->text(), water_start_mpage->text(), water_end_mpage->text(),
                water_text->text()};
    }
};

TEST_F(WatermarkMultiple, StartsEmptyWithItsLabelsSwatchAndOrientation) {
    EXPECT_EQ(mtotalpages->text(), "#Pages");
    EXPECT_EQ(watermark::swatch_colour(colorboxM), "Grey");
    EXPECT_EQ(wpage_orientation->currentText(), "Portrait");
    EXPECT_EQ(watermark_list->count(), 0);
    EXPECT_EQ(pass_text->echoMode(), QLineEdit::Password);
}

TEST_F(WatermarkMultiple, ReturnAddsTheTypedTextAsItIsAndEmptiesTheEntry) {
    // Return on an empty entry adds nothing, while three spaces are added below as they are. Blank
    // texts are refused only when the run reaches them.
    press_return_with("");
    EXPECT_EQ(watermark_list->count(), 0);
    add_texts({"SAMPLE", "   ", " Top Secret "});
    ASSERT_EQ(watermark_list->count(), 3);
    EXPECT_EQ(watermark_list->item(1)->text(), "   ");
    EXPECT_EQ(watermark_list->item(2)->text(), " Top Secret ");
    EXPECT_EQ(water_text->text(), "");
    wclrlist();
    EXPECT_EQ(watermark_list->count(), 0);
}

TEST_F(WatermarkMultiple, PickerAndColourChooserWorkOnThisTabsWidgets) {
    const QString path = source("twelve.pdf", fixtures::labelled_pdf(12));
    script.answer_file(path);
    openwaterfile();
    EXPECT_EQ(mtotalpages->text(), "12 Pages");
    EXPECT_EQ(water_start_mpage->text(), "1");
    EXPECT_EQ(water_end_mpage->text(), "12");
    // A file that cannot be read must leave the count of the file before it, so the label still
    // says 12 pages after the box.
    script.answer_file(source("broken.pdf", "broken"));
    openwaterfile();
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].title, "Watermark Pages");
    EXPECT_TRUE(script.boxes[0].message.startsWith("Could not read PDF: "));
    EXPECT_EQ(mtotalpages->text(), "12 Pages");

    script.answer_colour("#00ff00");
    set_text_colorM();
    EXPECT_EQ(watermark::swatch_colour(colorboxM), "#00ff00");
}

TEST_F(WatermarkMultiple, RefusesAnEmptyListAndCreatesNoFolder) {
    // With no texts the run stops before it makes the output folder. This differs from a run that
    // has texts but no source, which does leave a folder behind.
    watermarkmultiplePages();
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0], (app::seam::Box{BoxKind::error, "Multiple Watermark",
                                               "Please add at least one watermark text."}));
    EXPECT_FALSE(QFileInfo::exists(output_folder()));
}

TEST_F(WatermarkMultiple, WritesOneProtectedCopyPerTextAndMarksEachText) {
    const QString path = source(
        "report.pdf", fixtures::labelled_pdf(
                          {.pages = 4, .outline = true, .form_field = true, .page_labels = true}));
    // The second text is blank and must fail alone. The last one spells its letter with a
    // combining mark, which becomes an underscore in the file name.
    add_texts({"SAMPLE", "   ", "Top Secret", "Черновик", QString("nai") + QChar(0x0308) + "ve"});
    fill(path, "2", "3");
    pass_text->setText("  pass word \t");
    QStringList marks_at_boxes;
    // Records the colours at the moment each box appears, so the order of marking and reporting
    // can be checked and not just the final state.
    script.on_box = [&](const app::seam::Box&) { marks_at_boxes << marks().join(","); };
    watermarkmultiplePages();

    EXPECT_EQ(box_messages(), (QStringList{"Please Enter Watermark Text", "Complete!"}));
    EXPECT_EQ(script.boxes[1].title, "Multiple Watermark");
    EXPECT_EQ(script.boxes[1].kind, BoxKind::information);
    // The blank text is red before its box shows.
    EXPECT_EQ(marks_at_boxes[0], "green,red,default,default,default");
    EXPECT_EQ(marks(), (QStringList{"green", "red", "green", "green", "green"}));
    // A finished run empties the four entries but keeps the password and the list, so the same
    // texts can be used on another source.
    EXPECT_EQ(entries(), QStringList(4));
    EXPECT_EQ(pass_text->text(), "  pass word \t");
    EXPECT_EQ(watermark_list->count(), 5);

    EXPECT_EQ(outputs(), (QStringList{"report-SAMPLE.pdf", "report-Top_Secret.pdf",
                                      "report-nai_ve.pdf", "report-Черновик.pdf"}));
    for (const auto& name : outputs()) {
        // A null image means the page could not be rendered, which is how a copy that needs its
        // password shows itself when opened without one.
        EXPECT_TRUE(probe::render_page(output(name), 1).isNull()) << "opens without a password";
        // The typed password had spaces and a tab around it, yet "pass word" opens the copy: the
        // ends are trimmed and the inner space is kept. Pages 2 to 3 of 4 give the counts 0, 1, 1,
        // 0.
        EXPECT_EQ(probe::stamps_per_page(output(name), "pass word"), (std::vector<int>{0, 1, 1, 0}))
            << name.toStdString();
        QPDF pdf;
        pdf.processFile(output(name).toLocal8Bit().constData(), "pass word");
        EXPECT_TRUE(pdf.isEncrypted());
        // Outline, form and page labels hang from the document root and not from the pages, so a
        // copy made by moving pages alone would lose them.
        EXPECT_TRUE(pdf.getRoot().getKey("/Outlines").isDictionary());
        EXPECT_TRUE(pdf.getRoot().getKey("/AcroForm").isDictionary());
        EXPECT_TRUE(pdf.getRoot().getKey("/PageLabels").isDictionary());
    }
    EXPECT_TRUE(
        probe::page_letters(output("report-Черновик.pdf"), 2, "pass word").contains("Черновик"));
    // The probe's letters come without the space between the words, so the expected string has
    // none either.
    EXPECT_TRUE(
        probe::page_letters(output("report-Top_Secret.pdf"), 2, "pass word").contains("TopSecret"));
}

// Adding a password must not loosen what the source already forbids: the copy opens with the new
// password, and printing and changes stay forbidden.
TEST_F(WatermarkMultiple, AProtectedCopyOfARestrictedSourceKeepsItsRestrictions) {
    add_texts({"SAMPLE"});
    fill(source("owned.pdf", fixtures::restricted_pdf(fixtures::labelled_pdf(2))), "1", "2");
    pass_text->setText("pass word");
    watermarkmultiplePages();
    EXPECT_EQ(box_messages(), QStringList{"Complete!"});
    EXPECT_EQ(fixtures::protection_of(output("owned-SAMPLE.pdf"), "pass word"),
              (fixtures::Protection{.encrypted = true, .printing = false, .changes = false}));
    EXPECT_EQ(probe::stamps_per_page(output("owned-SAMPLE.pdf"), "pass word"),
              (std::vector<int>{1, 1}));
}

TEST_F(WatermarkMultiple, WithoutAPasswordWritesUnprotectedCopies) {
    const QString path = source("report.pdf", fixtures::labelled_pdf(2));
    // All three texts give the file name part "A_B", so the run writes the same file three times
    // and the last one stays. That is why one output is expected, with one stamp per page and the
    // letters "A/B" in it.
    add_texts({"A/B", "A B", "A/B"});
    fill(path, "1", "2");
    // A password of spaces alone counts as none, so the copies below open without one.
    pass_text->setText("   ");
    watermarkmultiplePages();
    EXPECT_EQ(box_messages(), QStringList{"Complete!"});
    EXPECT_EQ(marks(), (QStringList{"green", "green", "green"}));
    EXPECT_EQ(outputs(), QStringList{"report-A_B.pdf"});
    EXPECT_EQ(probe::stamps_per_page(output("report-A_B.pdf")), (std::vector<int>{1, 1}));
    EXPECT_TRUE(probe::page_letters(output("report-A_B.pdf"), 1).contains("A/B"));
}

// The refusal names the character and its code point, and it concerns one text only: the texts
// before and after it are still written.
TEST_F(WatermarkMultiple, RefusesATextNoInstalledFontCanDrawAndWritesTheOthers) {
    const QString path = source("report.pdf", fixtures::labelled_pdf(2));
    // U+0378 is no character of Unicode, so no font has a glyph for it.
    add_texts({"SAMPLE", QString::fromUtf8("\u0378"), "DRAFT"});
    fill(path, "1", "2");
    watermarkmultiplePages();
    EXPECT_EQ(box_messages(), (QStringList{QString::fromUtf8("No installed font can draw these "
                                                             "characters of the watermark text: "
                                                             "\u0378 (U+0378)"),
                                           "Complete!"}));
    EXPECT_EQ(marks(), (QStringList{"green", "red", "green"}));
    EXPECT_EQ(outputs(), (QStringList{"report-DRAFT.pdf", "report-SAMPLE.pdf"}));
}

// The source is checked anew for each text, so three texts give three equal boxes before the
// closing one. The entries are emptied even though nothing was written, including a text typed but
// never added to the list.
TEST_F(WatermarkMultiple, RefusesEveryTextWithoutASourceThenCompletes) {
    add_texts({"one", "two", "three"});
    water_start_mpage->setText("1");
    water_text->setText("typed");
    watermarkmultiplePages();
    EXPECT_EQ(box_messages(),
              (QStringList{"File Error!! Please select a valid file",
                           "File Error!! Please select a valid file",
                           "File Error!! Please select a valid file", "Complete!"}));
    EXPECT_EQ(marks(), (QStringList{"red", "red", "red"}));
    EXPECT_EQ(entries(), QStringList(4));
    EXPECT_TRUE(QFileInfo(output_folder()).isDir());
}

// Each text's steps come under a first line naming the file and the text, counted with
// thousands separators as the pages are.
TEST_F(WatermarkMultiple, EachTextsStepsComeUnderItsFileLine) {
    QStringList steps;
    // Returning false lets the run go on to its last step.
    script.on_progress = [&](const QString& step, qint64, qint64) {
        steps << step;
        return false;
    };
    add_texts({"A", "B"});
    fill(source("in.pdf", fixtures::labelled_pdf(3)), "1", "3");
    watermarkmultiplePages();
    // One progress message holds both lines: the file line first, then the step of the work on
    // that file, joined by a line break.
    EXPECT_TRUE(steps.contains("File 2 of 2: Watermark 'B'\nWatermarking page 3 of 3"));

    steps.clear();
    wclrlist();
    // The lines are put into the list directly, and there are 1,000 of them because that is the
    // smallest count that shows a thousands separator.
    for (int i = 0; i < 1000; ++i)
        watermark_list->addItem("x");
    // Without a source each text is refused before any page work, which keeps 1,000 texts quick
    // and leaves the bare file line as the last step reported.
    wrepmfilename->clear();
    watermarkmultiplePages();
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.back(), "File 1,000 of 1,000: Watermark 'x'");
}

// The faults lie in the run's shared input and not in a text, yet they are reported once per text.
// Two texts therefore give two refusals, and the closing box makes three.
TEST_F(WatermarkMultiple, RefusesEachTextOfAnUnusableRunWithItsBox) {
    const QString ten = source("ten.pdf", fixtures::labelled_pdf(10));
    const QString locked =
        source("locked.pdf", fixtures::encrypted_pdf(fixtures::labelled_pdf(2), "user"));
    const struct {
        QString path, start, message;
    } cases[] = {
        {ten, "2.5", "Invalid start/end page numbers"},
        {locked, "1", "Could not open PDF:\n"},
        {source("damaged.pdf", "%PDF-1.4 broken"), "1", "Could not open PDF:\n"},
    };
    add_texts({"one", "two"});
    for (const auto& c : cases) {
        // The script keeps boxes across runs, so without this the count below would grow by three
        // with each case.
        script.boxes.clear();
        fill(c.path, c.start, "3");
        watermarkmultiplePages();
        ASSERT_EQ(script.boxes.size(), 3u) << c.message.toStdString();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(script.boxes[i].title, "Watermark Pages");
            // Only the start is compared, since what follows "Could not open PDF:" depends on the
            // file's fault.
            EXPECT_TRUE(script.boxes[i].message.startsWith(c.message))
                << script.boxes[i].message.toStdString();
        }
        EXPECT_EQ(marks(), (QStringList{"red", "red"}));
    }
    EXPECT_TRUE(outputs().isEmpty());
}

TEST_F(WatermarkMultiple, ATextTooLongForAFileNameFailsAloneAndLeavesNoPartialFile) {
    const QString path = source("report.pdf", fixtures::labelled_pdf(2));
    // 300 letters exceed the 255 that common file systems allow for one name, so opening the
    // output fails after the text itself has passed its checks.
    add_texts({"first", QString(300, 'X'), "last"});
    fill(path, "1", "2");
    watermarkmultiplePages();
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_TRUE(script.boxes[0].message.startsWith("Could not write output:\n"));
    EXPECT_EQ(marks(), (QStringList{"green", "red", "green"}));
    // The listing holds just the two good files, so the failed write left nothing behind under
    // another name.
    EXPECT_EQ(outputs(), (QStringList{"report-first.pdf", "report-last.pdf"}));
}

// Stamping changes the opened document. Were it reused for the second text, the BETA copy would
// carry both stamps and count 2 on each page in place of 1.
TEST_F(WatermarkMultiple, OpensTheSourceAfreshSoEachCopyHasOnlyItsOwnStamp) {
    const QString path = source("report.pdf", fixtures::labelled_pdf(3));
    add_texts({"ALPHA", "BETA"});
    fill(path, "1", "3");
    watermarkmultiplePages();
    EXPECT_EQ(probe::stamps_per_page(output("report-BETA.pdf")), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(probe::page_letters(output("report-BETA.pdf"), 1).contains("ALPHA"));
}

} // namespace
