/*
 * Drops files and text on the real main window and checks which entry or list takes them, then
 * does the same for files named on the command line. A drop is sent as a pair of events, enter and
 * then drop, and its effect is read from the tabs' own widgets and from the boxes the script
 * recorded. The tabs differ in how they take files: some hold one path, some a list, and each
 * refuses a non-PDF in its own words. Startup arguments are parsed first and then handed to the
 * window, so the parser can also be tested without one.
 */
#include "app/dialog_seam.h"
#include "built_window.h"
#include "pages/merge.h"
#include "pages/replace_pages.h"
#include "protect/multiple_files.h"
#include "protect/single_file.h"
#include "split/split_pdf.h"
#include "tables/extract_tables.h"
#include "tests/support/pdf_fixtures.h"
#include "watermark/watermark_multiple.h"
#include "window/startup_files.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using app::seam::Box;
using app::seam::BoxKind;

QStringList lines(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Members are destroyed in reverse order: the temporary folder goes first, then the script, and
// the window last. The window is built before the script exists, so the script records only what
// happens after the build.
class FileDrops : public testing::Test {
  protected:
    QString pdf(const QString& name, int pages = 3) const {
        fixtures::write_file(folder_.filePath(name), fixtures::labelled_pdf(pages));
        return folder_.filePath(name);
    }
    // The content is no PDF whatever the name says, so a test can pair it with a .pdf suffix.
    QString text_file(const QString& name) const {
        fixtures::write_file(folder_.filePath(name), "not a PDF at all");
        return folder_.filePath(name);
    }
    // Drops the files on `widget` as a file manager does: their addresses, no plain text.
    static void drop(QWidget* widget, const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        send_drop(widget, data);
    }
    // As a drag does: it enters the widget, which must accept it, then drops.
    static void send_drop(QWidget* widget, const QMimeData& data) {
        // The events go straight to the given widget, with no search for what lies under the
        // pointer. For a list the tests therefore pass its viewport, the child widget that
        // receives a scroll area's drops. The events hold only a pointer to the data, which must
        // live until both are sent.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
    }

    fixtures::BuiltWindow window_;
    app::seam::Script script_;
    QTemporaryDir folder_;
};

TEST_F(FileDrops, APdfDroppedOnATabFillsItsSourceEntryAsItsOpenerDoes) {
    const QString path = pdf("report.pdf", 4);
    // The target is an entry for a number, not the one for the source. The path must still land in
    // the source entry, and the page count must be read as after the opener.
    drop(split::split_pdf::noofpdf, {path}); // anywhere on the tab
    EXPECT_EQ(split::split_pdf::spfilename->text(), path);
    EXPECT_EQ(split::split_pdf::sptotalpages->text(), "4 Pages");
    EXPECT_TRUE(split::split_pdf::noofpdf->text().isEmpty()); // no address pasted as text
    EXPECT_TRUE(script_.file_dialogs.empty());

    drop(fixtures::BuiltWindow::frame(0), {path});
    EXPECT_EQ(protect::single_file::sfilename->text(), path);
}

TEST_F(FileDrops, TheReplacementEntryOfReplacePagesTakesWhatIsDroppedOnIt) {
    const QString base = pdf("base.pdf");
    const QString replacement = pdf("from.pdf");
    // The tab has two file entries, so the place of the drop decides. The replacement is dropped
    // first, to show that it is not simply taken as the source.
    drop(pages::replace_pages::rep_from_filename, {replacement});
    drop(pages::replace_pages::repfilename, {base});
    EXPECT_EQ(pages::replace_pages::rep_from_filename->text(), replacement);
    EXPECT_EQ(pages::replace_pages::repfilename->text(), base);
}

TEST_F(FileDrops, ListsTakeTheFilesAsAddTakesThem) {
    const QString a = pdf("a.pdf");
    const QString b = pdf("b.pdf");
    const QString c = pdf("c.pdf");
    drop(protect::multiple_files::listbox->viewport(), {a, b});
    // Files are inserted one by one at the top, so a then b ends as b, a.
    EXPECT_EQ(lines(protect::multiple_files::listbox), QStringList({b, a})); // each on top

    // Here the order comes from sorting the whole list after each drop: c and a, then b, end as a,
    // b, c.
    drop(pages::merge::mlistbox->viewport(), {c, a});
    drop(pages::merge::mlistbox->viewport(), {b});
    EXPECT_EQ(lines(pages::merge::mlistbox), QStringList({a, b, c})); // re-sorted
}

// One tab's refusal: the name becomes part of the test's name, the index picks the tab, and the
// box is compared whole, with kind, title and message.
struct Refusal {
    const char* name;
    int tab;
    Box box;
};

// GoogleTest finds this by its name and prints the case's name in failures in place of the raw
// bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// Among several files dropped on a list tab.
class NotAPdf : public FileDrops, public testing::WithParamInterface<Refusal> {};

TEST_P(NotAPdf, IsRefusedInTheTabsOwnWordsAndNothingIsTaken) {
    // The suffix says PDF but the content does not, so the check must look into the file. The good
    // file comes first in the drop and must not be taken either: one bad file refuses them all.
    const QString named_pdf = text_file("looks.pdf");
    drop(fixtures::BuiltWindow::frame(GetParam().tab), {pdf("fine.pdf"), named_pdf});
    EXPECT_EQ(script_.boxes, std::vector<Box>({GetParam().box}));
    EXPECT_TRUE(lines(pages::merge::mlistbox).isEmpty());
    EXPECT_TRUE(tables::extract_tables::exfilename->text().isEmpty());
}

const char* const select_valid = "File Error!! Please select a valid file";

// The last argument turns each case's name into the test's suffix, which may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabs, NotAPdf,
    testing::Values(
        Refusal{"Merge", 2, {BoxKind::error, "Merge Pages", select_valid}},
        Refusal{"EncryptMultiple", 1, {BoxKind::information, "PDF Encription File", select_valid}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both drops are made before the check, so the boxes must come in the order of the drops: table
// extraction first, then encryption.
TEST_F(FileDrops, AOneFileTabRefusesANonPdfInItsOwnWords) {
    drop(fixtures::BuiltWindow::frame(9), {text_file("notes.txt")});
    drop(fixtures::BuiltWindow::frame(0), {text_file("notes.txt")});
    EXPECT_EQ(
        script_.boxes,
        std::vector<Box>({{BoxKind::error, "Error!! Extract Tables", "Error!! Invalid File Name"},
                          {BoxKind::information, "PDF Encription File", select_valid}}));
    EXPECT_TRUE(tables::extract_tables::exfilename->text().isEmpty());
}

TEST_F(FileDrops, TextDroppedOnTheWatermarkListAddsEachLine) {
    QMimeData data;
    // The empty line between the two is skipped, but the spaces around COPY stay, as they do for a
    // text typed into the entry.
    data.setText("DRAFT\n\n  COPY ");
    send_drop(watermark::watermark_multiple::watermark_list->viewport(), data);
    EXPECT_EQ(lines(watermark::watermark_multiple::watermark_list),
              QStringList({"DRAFT", "  COPY "}));
}

TEST_F(FileDrops, DeleteRemovesTheSelectedLineOnlyOfEveryList) {
    app::root->activateWindow();
    // Qt gives keyboard focus only within an active window, so the key presses below would not be
    // reliable before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(app::root));
    for (QListWidget* list : {protect::multiple_files::listbox, pages::merge::mlistbox,
                              watermark::watermark_multiple::watermark_list}) {
        // A list on a hidden tab cannot take focus, so its own tab is brought to the front first.
        app::pdf_tab->setCurrentIndex(app::tab_of(list));
        // The names are out of order on purpose: removing row 1 takes a.pdf, and the rest must
        // stay as z, m without being sorted.
        list->addItems({"z.pdf", "a.pdf", "m.pdf"});
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete); // nothing selected: nothing goes
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(lines(list), QStringList({"z.pdf", "m.pdf"})) << list->objectName().toStdString();
    }
}

// The first argument stands for the program's name and is not a file. One file goes to tab 0, two
// files go to tab 1 since the first holds a single path, and a named tab overrides that choice.
// The files then follow that tab's own order: b, a on the encryption list but a, b on the merge
// list.
TEST_F(FileDrops, StartupFilesGoToTheFirstTabThatTakesThemOrTheNamedOne) {
    const QString a = pdf("a.pdf");
    const QString b = pdf("b.pdf");
    app::open_startup_files(app::startup_files({"Glorvane2025", a}));
    EXPECT_EQ(app::pdf_tab->currentIndex(), 0);
    EXPECT_EQ(protect::single_file::sfilename->text(), a);

    app::open_startup_files(app::startup_files({"Glorvane2025", a, b}));
    EXPECT_EQ(app::pdf_tab->currentIndex(), 1);
    EXPECT_EQ(lines(protect::multiple_files::listbox), QStringList({b, a}));

    app::open_startup_files(app::startup_files({"Glorvane2025", "--tab", "merge", b, a}));
    EXPECT_EQ(app::pdf_tab->currentIndex(), 2);
    EXPECT_EQ(lines(pages::merge::mlistbox), QStringList({a, b}));
}

// An unknown tab, two files for a tab that holds one, and an unknown option all throw while
// parsing, before a window is needed. Naming a tab without a file is allowed and gives its index,
// 7 for split.
TEST(StartupFiles, RefuseWhatTheWindowCannotFollow) {
    EXPECT_THROW(app::startup_files({"Glorvane2025", "--tab", "nowhere", "a.pdf"}),
                 app::StartupUsageError);
    EXPECT_THROW(app::startup_files({"Glorvane2025", "--tab", "split", "a.pdf", "b.pdf"}),
                 app::StartupUsageError);
    EXPECT_THROW(app::startup_files({"Glorvane2025", "--colour"}), app::StartupUsageError);
    EXPECT_EQ(app::startup_files({"Glorvane2025", "--tab", "split"}).tab, 7);
}

} // namespace
