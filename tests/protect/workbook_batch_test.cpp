/*
 * Drives the batch encryption handler from the file dialog to the closing message box and checks
 * what it leaves behind: boxes, printed lines, encrypted PDFs, cell fills and workbook bytes. A
 * test puts PDFs and a workbook of names and passwords in a temporary folder, often keeps a copy
 * of the bytes, calls `run` and compares. The script passed to `run` answers the file dialog and
 * records the boxes, so no user is needed. HOME points into the temporary folder, because the
 * output folder is looked up below it.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "app/handlers.h"
#include "platform/pdf_document.h"
#include "protect/workbook_batch.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/workbook_fixtures.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using fixtures::CellFill;
using fixtures::CellValue;
using Shown = std::vector<std::string>;

std::string text(const char* value) {
    return value;
}

const CellFill green{"solid", "FF00FF00", "FF00FF00"};
// Marks a row whose file was missing, refused or failed; the fill does not tell these apart.
const CellFill red{"solid", "FFFF0000", "FFFF0000"};
const std::string summary_title = "Summary";

// Turns the boxes into "title / message" strings in the order shown, so one comparison also
// catches a box too many or out of order.
Shown shown(const app::seam::Script& script) {
    Shown boxes;
    for (const auto& box : script.boxes)
        boxes.push_back((box.title + " / " + box.message).toStdString());
    return boxes;
}

// Finds the window by its title and visibility, as the handler hands no pointer to the tests; a
// closed window is no longer counted.
std::vector<QWidget*> please_wait_windows() {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == "Encrypting")
            windows.push_back(widget);
    return windows;
}

// The second count takes in rows that failed as well as files that are missing, as the box has no
// line of its own for failures.
std::string summary(int encrypted, int not_found) {
    return "Summary / Encryption completed:\nFiles Encrypted: " + std::to_string(encrypted) +
           "\nFiles Not Found: " + std::to_string(not_found);
}

// Each test gets its own `root`, with the PDFs and usually the workbook in files/ and a home
// folder in home/. gtest builds a new fixture per test, so no output or recorded count carries
// over.
class WorkbookBatch : public testing::Test {
  protected:
    void SetUp() override {
        app::create_fonts();
        home_before = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(root.filePath("home")));
        // Only home itself is made here. Documents is left out, so that a test can tell whether
        // the batch created it.
        QDir().mkpath(root.filePath("home"));
        QDir().mkpath(root.filePath("files"));
        book = files("list.xlsx");
    }
    void TearDown() override {
        // HOME belongs to the whole process; left alone, it would go on pointing into a folder
        // that is deleted with the fixture.
        qputenv("HOME", home_before);
        // A run that stops early leaves its window up, and the next test would count it.
        for (QWidget* window : please_wait_windows())
            window->close();
    }

    QString files(const QString& name) const { return root.filePath("files/" + name); }
    QString outputs(const QString& name = {}) const {
        return root.filePath("home/Documents/Glorvane-Encrypt/" + name);
    }
    QString pdf(const QString& name, int pages = 1) const {
        fixtures::write_file(files(name), fixtures::labelled_pdf(pages));
        return files(name);
    }
    // The rows below the header on the first sheet; a second sheet is the active one when
    // `active_second` is set.
    void write_list(const fixtures::SheetRows& rows, bool active_second = false) const {
        // The header takes row 1, so the first entry of `rows` lands in A2 and B2.
        fixtures::SheetFixture list{.name = "List", .rows = {{text("File"), text("Password")}}};
        list.rows.insert(list.rows.end(), rows.begin(), rows.end());
        fixtures::SheetFixture marks{
            .name = "Marks", .rows = {{text("Head")}}, .yellow_column_a = true};
        // The chart and the comment give the package parts that a save has to carry over byte for
        // byte.
        fixtures::write_workbook(book, {.sheets = {list, marks},
                                        .active_sheet = active_second ? 1u : 0u,
                                        .chart = true,
                                        .comment = true});
    }
    // Runs the gold button's handler on `workbook`, with what it printed.
    std::string run(app::seam::Script& script, const QString& workbook) {
        // An empty path stands for a cancelled dialog.
        script.answer_file(workbook);
        // Counts the windows at the moment a box appears; a count after the run could not tell
        // which of the two went first. The expected {0} means one box, shown with no window left.
        script.on_box = [&](const app::seam::Box&) {
            windows_at_boxes.push_back(please_wait_windows().size());
        };
        // Capturing covers the handler alone, so an expected "" means that it printed nothing at
        // all.
        testing::internal::CaptureStdout();
        app::run_handler(protect::workbook_batch::encryptmultiplepass);
        return testing::internal::GetCapturedStdout();
    }
    // The answer is the page count read after unlocking, not what `unlock` returns.
    bool opens_with(const QString& path, const std::string& password) const {
        auto document = platform::pdf::Document::open(path);
        document.unlock(password);
        return document.page_count() > 0;
    }

    QTemporaryDir root;
    QByteArray home_before;
    QString book;
    // Holds one entry per box, appended by each `run`; a test that runs the handler more than once
    // has to clear it in between.
    std::vector<std::size_t> windows_at_boxes;
};

TEST_F(WorkbookBatch, EncryptsEachFoundFileMarksItsRowAndSavesTheWorkbookBack) {
    pdf("report.pdf", 2);
    pdf("pin.pdf");
    fixtures::write_file(files("notes.pdf"), "not a PDF");
    const std::string report_bytes = fixtures::read_file(files("report.pdf"));
    // These become rows 2 to 8. Rows 2, 7 and 8 succeed; row 3 has no file, row 5 is not a PDF and
    // row 6 asks for report.pdf.pdf, because ".pdf" is added to what the cell holds. That gives 3
    // and 3, with the empty row 4 counted nowhere.
    write_list({{text("report"), text("first")},
                {text("missing"), text("pw")},
                {},
                {text("notes"), text("pw")},
                {text("report.pdf"), text("pw")},
                {text("pin"), 1234.0},
                {text("report"), text("second")}},
               true);
    const auto before = fixtures::workbook_parts(book);
    app::seam::Script script;
    const std::string printed = run(script, book);

    EXPECT_EQ(shown(script), (Shown{summary(3, 3)}));
    EXPECT_EQ(windows_at_boxes, (std::vector<std::size_t>{0}));
    EXPECT_TRUE(printed.starts_with("Failed to encrypt notes.pdf: ")) << printed;
    // The file that exists but fails prints a line; the two missing ones are just counted.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_TRUE(opens_with(outputs("report.pdf"), "second"));
    // A numeric cell of 1234.0 gives the password "1234", with no decimal part.
    EXPECT_TRUE(opens_with(outputs("pin.pdf"), "1234"));
    EXPECT_EQ(QDir(outputs()).entryList(QDir::Files), (QStringList{"pin.pdf", "report.pdf"}));
    EXPECT_EQ(fixtures::read_file(files("report.pdf")), report_bytes);

    // The marks go to the active sheet, in the rows the data came from; the blank row stays.
    const std::string active = "xl/worksheets/sheet2.xml";
    const std::vector<std::pair<const char*, CellFill>> marks{
        {"A2", green}, {"A3", red}, {"A5", red}, {"A6", red}, {"A7", green}, {"A8", green}};
    for (const auto& [cell, fill] : marks)
        EXPECT_EQ(fixtures::cell_fill(book, active, cell), fill) << cell;
    EXPECT_EQ(fixtures::cell_fill(book, active, "A4"), CellFill{});
    // The first sheet supplies the data but gets no marks while another sheet is the active one.
    EXPECT_EQ(fixtures::cell_fill(book, "xl/worksheets/sheet1.xml", "A2").pattern, "none");
    const auto after = fixtures::workbook_parts(book);
    for (const auto& [name, bytes] : before) {
        // New fills need entries in the style table, so that part may change along with the marked
        // sheet.
        if (name != active && name != "xl/styles.xml") {
            EXPECT_EQ(after.at(name), bytes) << name;
        }
    }
}

TEST_F(WorkbookBatch, OfRowsNamingOneFileTheLastRowsPasswordStays) {
    pdf("report.pdf", 3);
    write_list({{text("report"), text("first")},
                {text("report"), text("second")},
                {text("report"), text("third")}});
    app::seam::Script script;
    run(script, book);

    EXPECT_EQ(shown(script), (Shown{summary(3, 0)}));
    EXPECT_TRUE(opens_with(outputs("report.pdf"), "third"));
}

TEST_F(WorkbookBatch, ACancelledDialogWarnsAndCreatesNothing) {
    app::seam::Script script;
    run(script, QString());
    EXPECT_EQ(shown(script), (Shown{"Warning / No file selected!"}));
    ASSERT_EQ(script.file_dialogs.size(), 1u);
    EXPECT_EQ(script.file_dialogs[0].title, "Select Excel File");
    EXPECT_EQ(script.file_dialogs[0].filters, "Excel Files (*.xlsx);;All Files (*.*)");
    EXPECT_EQ(script.file_dialogs[0].folder, QString());
    EXPECT_EQ(windows_at_boxes, (std::vector<std::size_t>{0}));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("home/Documents")));
}

TEST_F(WorkbookBatch, AHeaderOnlySheetSavesTheWorkbookAndCreatesNoFolder) {
    write_list({});
    const auto before = fixtures::workbook_parts(book);
    app::seam::Script script;
    EXPECT_EQ(run(script, book), "");
    EXPECT_EQ(shown(script), (Shown{summary(0, 0)}));
    EXPECT_FALSE(QFileInfo::exists(outputs()));
    // Compares the parts, not the file bytes, so the result does not depend on how the package was
    // zipped.
    EXPECT_EQ(fixtures::workbook_parts(book), before);
}

// The missing file is counted and marked but not printed, and the folder is there although nothing
// was written to it.
TEST_F(WorkbookBatch, TheOutputFolderIsCreatedAtTheFirstRowEvenWhenNoFileExists) {
    write_list({{text("absent"), text("pw")}});
    app::seam::Script script;
    EXPECT_EQ(run(script, book), "");
    EXPECT_EQ(shown(script), (Shown{summary(0, 1)}));
    EXPECT_TRUE(QFileInfo(outputs()).isDir());
    EXPECT_EQ(fixtures::cell_fill(book, "xl/worksheets/sheet1.xml", "A2"), red);
}

TEST_F(WorkbookBatch, AnUnreadableOrNarrowWorkbookIsReportedAndLeftAsItWas) {
    fixtures::write_file(files("text.xlsx"), "File,Password\n");
    fixtures::write_workbook(files("narrow.xlsx"),
                             {.sheets = {{.name = "S", .rows = {{text("File")}, {text("a")}}}}});
    // The data sheet here is complete, so the chart sheet ahead of it is the only cause of the
    // error.
    fixtures::write_workbook(files("chart.xlsx"),
                             {.sheets = {{.name = "S",
                                          .rows = {{text("File"), text("Password")},
                                                   {text("a"), 1.0},
                                                   {text("b"), 2.0},
                                                   {text("c"), 3.0}}}},
                              .chart_sheet_first = true});
    const std::vector<std::pair<QString, std::string>> cases{
        {files("text.xlsx"), "Error / Failed to read Excel file: "},
        {files("absent.xlsx"), "Error / Failed to read Excel file: "},
        {files("narrow.xlsx"), "Error / Excel file must have at least two columns!"},
        {files("chart.xlsx"), "Error / Failed to read Excel file: The first sheet is a chart "
                              "sheet: it holds no cells"}};
    for (const auto& [workbook, box] : cases) {
        // absent.xlsx has no bytes to compare; its empty string skips the check at the end of the
        // loop.
        const std::string bytes = QFileInfo::exists(workbook) ? fixtures::read_file(workbook) : "";
        app::seam::Script script;
        windows_at_boxes.clear();
        EXPECT_EQ(run(script, workbook), "");
        ASSERT_EQ(script.boxes.size(), 1u);
        EXPECT_TRUE(shown(script)[0].starts_with(box)) << shown(script)[0];
        EXPECT_EQ(script.boxes[0].kind, app::seam::BoxKind::error);
        EXPECT_EQ(windows_at_boxes, (std::vector<std::size_t>{0}));
        if (!bytes.empty()) {
            EXPECT_EQ(fixtures::read_file(workbook), bytes);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(root.filePath("home/Documents")));
}

TEST_F(WorkbookBatch, NamesThatLeaveTheFoldersAreRefusedLikeUnreadableFiles) {
    fixtures::write_file(root.filePath("outside.pdf"), fixtures::labelled_pdf(1));
    const QString absolute = root.filePath("outside");
    ASSERT_TRUE(QFile::link(root.filePath("outside.pdf"), files("away.pdf")));
    // outside.pdf really exists, so "../outside", the absolute path and the link "away" could each
    // lead to a PDF if the name were simply followed. Their refusal must therefore come from the
    // name or the link's target, not from a missing file.
    const std::vector<std::string> names{
        "../outside", absolute.toStdString(), "C:outside", "sub/x", "sub\\x", "..", "away"};
    fixtures::SheetRows rows;
    for (const auto& name : names)
        rows.push_back({name, text("pw")});
    write_list(rows);
    app::seam::Script script;
    const std::string printed = run(script, book);
    EXPECT_EQ(shown(script), (Shown{summary(0, static_cast<int>(names.size()))}));
    for (const auto& name : names)
        EXPECT_NE(printed.find("Failed to encrypt " + name + ".pdf: "), std::string::npos) << name;
    EXPECT_TRUE(QDir(outputs()).isEmpty());
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{"outside.pdf"});
    for (std::size_t row = 2; row < names.size() + 2; ++row)
        EXPECT_EQ(fixtures::cell_fill(book, "xl/worksheets/sheet1.xml",
                                      std::string("A").append(std::to_string(row))),
                  red);
}

// A pipe never ends and a link inside the folder is a file of the folder: the batch goes on
// past the first and encrypts through the second.
TEST_F(WorkbookBatch, APipeIsAFailedRowAndALinkWithinTheFolderIsFollowed) {
    pdf("inside.pdf");
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // does here, so a batch that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(files("pipe.pdf")).constData(), 0600), 0);
    // The target is relative to the folder of the link, so it stays within files/.
    ASSERT_TRUE(QFile::link("inside.pdf", files("near.pdf")));
    write_list({{text("pipe"), text("pw")}, {text("near"), text("pw")}});
    app::seam::Script script;
    const std::string printed = run(script, book);
    EXPECT_EQ(shown(script), (Shown{summary(1, 1)}));
    EXPECT_EQ(printed, "Failed to encrypt pipe.pdf: Invalid argument: " +
                           QDir::toNativeSeparators(files("pipe.pdf")).toStdString() + "\n");
    EXPECT_TRUE(opens_with(outputs("near.pdf"), "pw"));
}

TEST_F(WorkbookBatch, ANameOrPasswordHoldingANullCharacterIsAFailedRow) {
    pdf("a.pdf");
    pdf("b.pdf");
    const QString plain = files("plain.xlsx");
    fixtures::write_batch_workbook(plain, {{"a@x", "pw"}, {"b", "p@q"}});
    std::string strings = fixtures::workbook_parts(plain).at("xl/sharedStrings.xml");
    // "a@x" becomes "a&#0;x" and "p@q" becomes "p&#0;q". The replacement holds no "@", so
    // searching from the start again comes to an end.
    for (auto at = strings.find('@'); at != std::string::npos; at = strings.find('@'))
        strings.replace(at, 1, "&#0;");
    fixtures::write_with_part(plain, book, "xl/sharedStrings.xml", strings);
    app::seam::Script script;
    const std::string printed = run(script, book);
    EXPECT_EQ(shown(script), (Shown{summary(0, 2)}));
    // The length is given because a string built from a char pointer alone would stop at the "\0"
    // inside the first line: 59 + 61 = 120 characters.
    EXPECT_EQ(printed, std::string("Failed to encrypt a\0x.pdf: the name holds a null character\n"
                                   "Failed to encrypt b.pdf: the password holds a null character\n",
                                   120));
    // a.pdf exists as a source, so a name cut off at the null character could have produced this
    // file.
    EXPECT_FALSE(QFileInfo::exists(outputs("a.pdf")));
    EXPECT_FALSE(QFileInfo::exists(outputs("b.pdf")));
}

TEST_F(WorkbookBatch, AnEmptyPasswordOrAnOutputOverItsSourceIsAFailedRow) {
    // PDFs are looked for beside the workbook, so putting it in the output folder makes source and
    // output the same path.
    book = outputs("list.xlsx");
    QDir().mkpath(outputs());
    fixtures::write_file(outputs("inside.pdf"), fixtures::labelled_pdf(1));
    const std::string inside = fixtures::read_file(outputs("inside.pdf"));
    fixtures::write_file(outputs("report.pdf"), fixtures::labelled_pdf(1));
    fixtures::write_batch_workbook(book, {{"inside", "pw"}, {"report", ""}});
    app::seam::Script script;
    const std::string printed = run(script, book);
    EXPECT_EQ(shown(script), (Shown{summary(0, 2)}));
    // report.pdf would replace its source too, yet the empty password is what gets reported.
    EXPECT_EQ(printed, "Failed to encrypt inside.pdf: the output would replace its source\n"
                       "Failed to encrypt report.pdf: Password Required\n");
    EXPECT_EQ(fixtures::read_file(outputs("inside.pdf")), inside);
    EXPECT_FALSE(platform::pdf::Document::open(outputs("report.pdf")).is_encrypted());
}

TEST_F(WorkbookBatch, AWorkbookThatCannotBeSavedKeepsItsOldFillsAndTheOutputsStay) {
    // Permission bits do not stop root, so the save would succeed and the failure under test would
    // not occur.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files";
    pdf("report.pdf");
    write_list({{text("report"), text("pw")}});
    const std::string bytes = fixtures::read_file(book);
    QFile::setPermissions(book, QFile::ReadOwner);
    app::seam::Script script;
    run(script, book);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_TRUE(shown(script)[0].starts_with("Error / Failed to save Excel file: "));
    EXPECT_EQ(windows_at_boxes, (std::vector<std::size_t>{0}));
    // The PDFs are written before the workbook is saved, and a failed save does not undo them.
    EXPECT_TRUE(opens_with(outputs("report.pdf"), "pw"));
    EXPECT_EQ(fixtures::read_file(book), bytes);
}

// When the output folder cannot be made the run stops with no message and the window it drew
// stays up, which shows what it looked like during the run.
TEST_F(WorkbookBatch, ThePleaseWaitWindowStandsWhileTheRunGoesOn) {
    // A plain file where a folder is needed makes creating the output path fail.
    fixtures::write_file(root.filePath("home/Documents"), "a file, not a folder");
    pdf("report.pdf");
    write_list({{text("report"), text("pw")}});
    const std::string bytes = fixtures::read_file(book);
    app::seam::Script script;
    EXPECT_EQ(run(script, book), "");
    EXPECT_TRUE(script.boxes.empty());
    EXPECT_EQ(fixtures::read_file(book), bytes);
    const auto windows = please_wait_windows();
    ASSERT_EQ(windows.size(), 1u);
    QWidget* window = windows[0];
    EXPECT_EQ(window->size(), QSize(400, 100));
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_FALSE(window->isModal());
    auto* label = window->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Encrypting with Password... Please wait...");
    EXPECT_EQ(label->font().family(), "Arial");
    EXPECT_EQ(label->font().pointSize(), 12);
    EXPECT_EQ(label->font().weight(), QFont::Normal);
    EXPECT_EQ(window->layout()->contentsMargins(), QMargins(20, 20, 20, 20));
    EXPECT_EQ(label->geometry().top(), 20);
    EXPECT_EQ(label->geometry().center().x(), window->rect().center().x());
}

// A full disk fails every row and the save of the workbook, which keeps its old contents.
TEST_F(WorkbookBatch, AFullDiskKeepsTheWorkbookAndShowsTheSaveFailure) {
    pdf("report.pdf");
    write_list({{text("report"), text("pw")}});
    const std::string bytes = fixtures::read_file(book);
    app::seam::Script script;
    std::string printed;
    {
        const fixtures::FileSizeLimit nearly_full(1'000);
        printed = run(script, book);
    }
    const std::string too_large = std::strerror(EFBIG);
    EXPECT_EQ(printed, "Failed to encrypt report.pdf: " + too_large + ": " +
                           outputs("report.pdf").toStdString() + "\n");
    EXPECT_EQ(shown(script), (Shown{"Error / Failed to save Excel file: " + too_large + ": " +
                                    book.toStdString()}));
    EXPECT_EQ(windows_at_boxes, (std::vector<std::size_t>{0}));
    EXPECT_EQ(fixtures::read_file(book), bytes);
    // Hidden files are listed too, so a temporary file left by the failed save would show up.
    EXPECT_EQ(QDir(root.filePath("files")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"list.xlsx", "report.pdf"}));
    EXPECT_TRUE(QDir(outputs()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

struct CancelCase {
    const char* name;
    void (*press)(QWidget* please_wait);
};

class WorkbookBatchCancel : public WorkbookBatch, public testing::WithParamInterface<CancelCase> {};

// The batch is cancelled from its "Please wait" window: rows finished stay, the workbook is not
// marked, and the one cancel box comes after the window has gone.
TEST_P(WorkbookBatchCancel, KeepsFinishedRowsLeavesTheWorkbookAndShowsOneBoxAfterTheWindow) {
    for (const char* name : {"a", "b", "c"})
        pdf(QString(name) + ".pdf", 30);
    write_list({{text("a"), text("pw")}, {text("b"), text("pw")}, {text("c"), text("pw")}});
    const std::string bytes = fixtures::read_file(book);
    app::seam::Script script;
    QStringList lines_after_press;
    script.on_progress = [&](const QString& step, qint64, qint64) {
        // Pressing at row 2 puts the cancel in the middle of the batch, with one row before it and
        // one after.
        if (step == "Encrypting row 2 of 3") {
            QWidget* window = please_wait_windows().at(0);
            GetParam().press(window);
            // Looks the windows up again after the press: the window must still be visible, with
            // its second label changed, or the list of lines stays empty.
            for (QWidget* still : please_wait_windows())
                lines_after_press << still->findChildren<QLabel*>().at(1)->text();
        }
        return false;
    };
    EXPECT_EQ(run(script, book), "");

    EXPECT_EQ(lines_after_press, QStringList{"Cancelling..."});
    EXPECT_EQ(shown(script), Shown{"Encrypting / The job was cancelled."});
    EXPECT_EQ(windows_at_boxes, std::vector<std::size_t>{0});
    // Compared with == inside EXPECT_TRUE, so that a failure prints the short message and not two
    // binary files.
    EXPECT_TRUE(fixtures::read_file(book) == bytes) << "the workbook was marked";
    // Which outputs exist is left open; those that do must open with the password and carry a
    // final name, with no hidden or temporary file beside them.
    for (const QString& name : QDir(outputs()).entryList(QDir::Files | QDir::Hidden)) {
        EXPECT_TRUE(name == "a.pdf" || name == "b.pdf" || name == "c.pdf") << name.toStdString();
        EXPECT_TRUE(opens_with(outputs(name), "pw")) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkbookBatchCancel,
    testing::Values(CancelCase{"escape",
                               [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }},
                    CancelCase{"closing_the_window", [](QWidget* window) { window->close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
