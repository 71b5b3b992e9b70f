/*
 * Drives the tab that encrypts or decrypts a list of PDFs by calling its handlers directly and
 * looking at what they leave behind: the boxes shown, the printed text, the files on disk and the
 * widgets. The widgets are reached through names in the tab's namespace, so SetUp has to build the
 * tab before a helper uses them. A Script stands in for the user, giving queued answers to file
 * dialogs and recording boxes, and has to exist before the handler runs. A run that reaches its
 * end empties the list and the passwords.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "app/handlers.h"
#include "app/named_colours.h"
#include "platform/pdf_document.h"
#include "platform/pdf_error.h"
#include "protect/multiple_files.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/shown_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

namespace tab = protect::multiple_files;
using Shown = std::vector<std::string>;

const auto shown = fixtures::shown_boxes;

QStringList lines() {
    QStringList texts;
    for (int i = 0; i < tab::listbox->count(); ++i)
        texts << tab::listbox->item(i)->text();
    return texts;
}

// An empty password means the file has to open without one. With another password a mismatch comes
// out as WrongPassword, which a test can expect.
int pages_with(const QString& path, const std::string& password) {
    auto document = platform::pdf::Document::open(path);
    if (!password.empty())
        document.unlock(password);
    return document.page_count();
}

class MultipleFilesTab : public testing::Test {
  protected:
    void SetUp() override {
        app::create_fonts();
        tab::build(&frame);
    }

    QString pdf(const QString& name, int pages = 1) {
        fixtures::write_file(folder.filePath(name), fixtures::labelled_pdf(pages));
        return folder.filePath(name);
    }
    QString locked(const QString& name, const std::string& password) {
        fixtures::write_file(folder.filePath(name),
                             fixtures::encrypted_pdf(fixtures::labelled_pdf(2), password));
        return folder.filePath(name);
    }
    // Native separators are needed because the result is compared with the paths the handlers
    // print.
    QString output(const QString& stem, const QString& suffix) const {
        return QDir::toNativeSeparators(folder.filePath(stem + suffix));
    }
    // Adds files through the tab's own opener, using a short-lived script that ends with this
    // call. As the opener puts each file on top, the list shows the paths in reverse: {a, b} gives
    // b, then a.
    void list(const QStringList& paths) {
        app::seam::Script script;
        script.answer_files(paths);
        tab::openfile();
    }
    void type(const QString& password, const QString& confirmation) {
        tab::passwordM->setText(password);
        tab::cpasswordM->setText(confirmation);
    }
    bool entries_empty() const {
        return tab::passwordM->text().isEmpty() && tab::cpasswordM->text().isEmpty();
    }
    // Runs a handler as its button does, with the standard output it wrote.
    std::string run(void (*handler)()) {
        // The capture must be closed before another starts, so calls to this must not be nested.
        testing::internal::CaptureStdout();
        app::run_handler(handler);
        return testing::internal::GetCapturedStdout();
    }

    QWidget frame;
    QTemporaryDir folder;
};

TEST_F(MultipleFilesTab, BuildsItsWidgetsInTableOrder) {
    EXPECT_EQ(tab::passwordM->echoMode(), QLineEdit::Password);
    EXPECT_EQ(tab::cpasswordM->echoMode(), QLineEdit::Password);
    EXPECT_EQ(tab::encryptmultiplepass->text(), "Encrypt Multiple files with Multiple Password");
    QStringList buttons;
    for (auto* button : frame.findChildren<QPushButton*>())
        buttons << button->text();
    // mid(1) leaves the first button out of the comparison, so its text is not checked here.
    EXPECT_EQ(buttons.mid(1),
              (QStringList{"Clear List", "Encrypt Files", "Decrypt Multipe Files (Remove Password)",
                           "Encrypt Multiple files with Multiple Password"}));
}

TEST_F(MultipleFilesTab, ChosenFilesGoOnTopInReverseOrderAndDuplicatesStay) {
    list({"/x/old.pdf"});
    app::seam::Script script;
    script.answer_files({"/x/a.pdf", "/x/b.pdf", "/x/c.pdf"});
    // Starting from old, the three answers go on top one by one, giving c, b, a, old. The last
    // list() then puts old on top once more.
    tab::openfile();
    tab::openfile(); // cancelled: adds nothing
    list({"/x/old.pdf"});
    EXPECT_EQ(lines(),
              (QStringList{"/x/old.pdf", "/x/c.pdf", "/x/b.pdf", "/x/a.pdf", "/x/old.pdf"}));
    // The count is two because the dialog of the list() call above went to that call's own script.
    ASSERT_EQ(script.file_dialogs.size(), 2u);
    EXPECT_EQ(script.file_dialogs[0].title, "Select a File");
    EXPECT_TRUE(script.file_dialogs[0].multiple);
}

TEST_F(MultipleFilesTab, ClearListKeepsThePasswords) {
    list({"/x/a.pdf"});
    type("pw", "pw");
    tab::clrlist();
    EXPECT_EQ(tab::listbox->count(), 0);
    EXPECT_EQ(tab::passwordM->text(), "pw");
    EXPECT_EQ(tab::cpasswordM->text(), "pw");
}

TEST_F(MultipleFilesTab, EncryptsEveryLineTopFirstWithOneBoxEach) {
    const QString a = pdf("a.pdf", 2);
    const QString b = pdf("b.pdf", 3);
    // The order reads the same from either end, so reversing on entry changes nothing: a, b, a.
    // The repeated file is encrypted again over its first output and gets its own box and printed
    // line.
    list({a, b, a});
    type("Secret 1", "Secret 1");
    app::seam::Script script;
    const std::string printed = run(tab::encryptMFile);
    EXPECT_EQ(shown(script),
              (Shown{"info: PDF Encrypted / Success!! The File is Encrypted. File Name: a",
                     "info: PDF Encrypted / Success!! The File is Encrypted. File Name: b",
                     "info: PDF Encrypted / Success!! The File is Encrypted. File Name: a"}));
    EXPECT_EQ(printed, (output("a", "_Encrypted.pdf") + "\n" + output("b", "_Encrypted.pdf") +
                        "\n" + output("a", "_Encrypted.pdf") + "\n")
                           .toStdString());
    EXPECT_EQ(pages_with(output("a", "_Encrypted.pdf"), "Secret 1"), 2);
    EXPECT_EQ(pages_with(output("b", "_Encrypted.pdf"), "Secret 1"), 3);
    EXPECT_THROW(pages_with(output("b", "_Encrypted.pdf"), "wrong"), platform::pdf::WrongPassword);
    EXPECT_EQ(tab::listbox->count(), 0);
    EXPECT_TRUE(entries_empty());
}

TEST_F(MultipleFilesTab, EachBoxHoldsTheRunUntilItIsDismissed) {
    list({pdf("a.pdf"), pdf("b.pdf")}); // b goes on top
    type("Secret 1", "Secret 1");
    app::seam::Script script;
    std::vector<std::pair<bool, bool>> written_at_boxes;
    // on_box is called while the handler is still at its box, so each pair tells which of a and b
    // had been written at that moment. b runs first: {false, true} at the first box, {true, true}
    // at the second.
    script.on_box = [&](const app::seam::Box&) {
        written_at_boxes.emplace_back(QFileInfo::exists(output("a", "_Encrypted.pdf")),
                                      QFileInfo::exists(output("b", "_Encrypted.pdf")));
    };
    run(tab::encryptMFile);
    EXPECT_EQ(written_at_boxes, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
}

struct PasswordRefusal {
    const char* password;
    const char* confirmation;
    const char* box;
};

TEST_F(MultipleFilesTab, AMissingOrMismatchedPasswordIsAnsweredOncePerFile) {
    // The second case shows that a missing password is noticed ahead of a mismatch, the third that
    // the comparison minds the case of letters. List and entries are filled anew each time because
    // the run empties them.
    for (const PasswordRefusal& refusal :
         {PasswordRefusal{"", "", "info: Password encryption / Password Required"},
          PasswordRefusal{"", "typed", "info: Password encryption / Password Required"},
          PasswordRefusal{"one", "One", "info: Password Error / Password Dont Match"}}) {
        list({pdf("a.pdf"), pdf("b.pdf")}); // b goes on top
        type(refusal.password, refusal.confirmation);
        app::seam::Script script;
        const std::string printed = run(tab::encryptMFile);
        EXPECT_EQ(shown(script), (Shown{refusal.box, refusal.box})) << refusal.box;
        EXPECT_NE(printed, "");
        EXPECT_FALSE(QFileInfo::exists(output("a", "_Encrypted.pdf")));
        EXPECT_FALSE(QFileInfo::exists(output("b", "_Encrypted.pdf")));
        EXPECT_EQ(tab::listbox->count(), 0);
        EXPECT_TRUE(entries_empty());
    }
}

TEST_F(MultipleFilesTab, EncryptingAnEmptyListShowsNothingAndEmptiesThePasswords) {
    type("pw", "pw");
    app::seam::Script script;
    EXPECT_EQ(run(tab::encryptMFile), "");
    EXPECT_TRUE(script.boxes.empty());
    EXPECT_TRUE(entries_empty());
}

TEST_F(MultipleFilesTab, AnEmptyLineIsAnsweredAndTheRunGoesOn) {
    list({pdf("a.pdf")});
    // The line goes straight into the widget, at the top, so it is the first one handled; a.pdf is
    // still encrypted after it.
    tab::listbox->insertItem(0, "");
    type("pw", "pw");
    app::seam::Script script;
    run(tab::encryptMFile);
    EXPECT_EQ(shown(script),
              (Shown{"info: PDF Encription File / File Error!! Please select a valid file",
                     "info: PDF Encrypted / Success!! The File is Encrypted. File Name: a"}));
}

TEST_F(MultipleFilesTab, TheFileCountOfALongListCarriesThousandsSeparators) {
    // Empty lines make a long list without a PDF to write. The progress callback below returns
    // false, which lets the run go on to the last line.
    for (int i = 0; i < 1000; ++i)
        tab::listbox->addItem("");
    type("pw", "pw");
    app::seam::Script script;
    QStringList steps;
    script.on_progress = [&](const QString& step, qint64, qint64) {
        steps << step;
        return false;
    };
    run(tab::encryptMFile);
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.front(), "File 1 of 1,000");
    EXPECT_EQ(steps.back(), "File 1,000 of 1,000");
}

TEST_F(MultipleFilesTab, AnUnreadableFileStopsTheEncryptionThereWithNoMessage) {
    const QString first = pdf("first.pdf");
    fixtures::write_file(folder.filePath("notes.pdf"), "not a PDF");
    const QStringList listed{first, folder.filePath("notes.pdf"), pdf("third.pdf")};
    // Added one at a time from the last, so that the list reads first, notes, third from the top.
    for (const QString& path : QStringList{listed[2], listed[1], listed[0]})
        list({path});
    type("pw", "pw");
    app::seam::Script script;
    const std::string printed = run(tab::encryptMFile);
    // The path for notes is printed although that file fails, so printing comes before the failure
    // shows, and nothing of third is reached. Because the run stops there, the list and the
    // passwords are not emptied.
    EXPECT_EQ(printed,
              (output("first", "_Encrypted.pdf") + "\n" + output("notes", "_Encrypted.pdf") + "\n")
                  .toStdString());
    EXPECT_EQ(shown(script),
              (Shown{"info: PDF Encrypted / Success!! The File is Encrypted. File Name: first"}));
    EXPECT_TRUE(QFileInfo::exists(output("first", "_Encrypted.pdf")));
    EXPECT_FALSE(QFileInfo::exists(output("third", "_Encrypted.pdf")));
    EXPECT_EQ(lines(), listed);
    EXPECT_EQ(tab::passwordM->text(), "pw");
    EXPECT_EQ(tab::cpasswordM->text(), "pw");
}

TEST_F(MultipleFilesTab, DecryptsTheEncryptedLinesAndShowsThemGreenUntilTheClosingBox) {
    const QString plain = pdf("plain.pdf");
    const QString secret = locked("secret.pdf", "Secret 1");
    // secret lands on top and plain below it. plain has no encryption, so it gets no output, no
    // box and no green colour, and the differing confirmation plays no part.
    list({plain, secret});
    type("Secret 1", "ignored");
    app::seam::Script script;
    std::vector<QStringList> green_at_box;
    // The colours have to be read while the box is up, because the list is empty once the handler
    // returns.
    script.on_box = [&](const app::seam::Box&) {
        QStringList green;
        for (int i = 0; i < tab::listbox->count(); ++i)
            if (tab::listbox->item(i)->foreground().color() == app::named_colour("green"))
                green << tab::listbox->item(i)->text();
        green_at_box.push_back(green);
    };
    EXPECT_EQ(run(tab::decryptMFile), "");
    EXPECT_EQ(
        shown(script),
        (Shown{"info: PDF Decrypted / Success!! The Password has been removed from the PDF"}));
    EXPECT_EQ(green_at_box, (std::vector<QStringList>{{secret}}));
    EXPECT_EQ(pages_with(output("secret", "_Decrypted.pdf"), ""), 2);
    EXPECT_FALSE(platform::pdf::Document::open(output("secret", "_Decrypted.pdf")).is_encrypted());
    EXPECT_FALSE(QFileInfo::exists(output("plain", "_Decrypted.pdf")));
    EXPECT_EQ(tab::listbox->count(), 0);
    EXPECT_TRUE(entries_empty());
}

TEST_F(MultipleFilesTab, DecryptionFailuresCostOneBoxEachAndTheClosingBoxStillComes) {
    // Handled from the top, this is two, absent, one: a wrong password, a file that can't be
    // opened, a wrong password again. With the closing box that makes four, and the closing text
    // is the same whatever the lines gave.
    list({locked("one.pdf", "right"), folder.filePath("absent.pdf"), locked("two.pdf", "right")});
    type("wrong", "");
    app::seam::Script script;
    run(tab::decryptMFile);
    const Shown boxes = shown(script);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0], "error: PDF Decrypt / The Password is Incorrect! Please try again");
    EXPECT_TRUE(boxes[1].starts_with("error: Error In File / An error occurred: ")) << boxes[1];
    EXPECT_EQ(boxes[2], boxes[0]);
    EXPECT_EQ(boxes[3],
              "info: PDF Decrypted / Success!! The Password has been removed from the PDF");
    EXPECT_FALSE(QFileInfo::exists(output("one", "_Decrypted.pdf")));
    EXPECT_FALSE(QFileInfo::exists(output("two", "_Decrypted.pdf")));
    EXPECT_EQ(tab::listbox->count(), 0);
}

TEST_F(MultipleFilesTab, DecryptingWithoutAPasswordReadsNothingAndEmptiesTheList) {
    list({locked("one.pdf", "right")});
    // Only the confirmation is filled in; decrypting goes by the password entry alone.
    tab::cpasswordM->setText("right");
    app::seam::Script script;
    run(tab::decryptMFile);
    EXPECT_EQ(shown(script), (Shown{"info: Password Decryption / Password Required"}));
    EXPECT_EQ(tab::listbox->count(), 0);
    EXPECT_TRUE(entries_empty());
    EXPECT_FALSE(QFileInfo::exists(output("one", "_Decrypted.pdf")));
}

TEST_F(MultipleFilesTab, DecryptingAnEmptyListStillShowsTheClosingBox) {
    type("pw", "pw");
    app::seam::Script script;
    // The closing box belongs to the run and not to a file, so it comes even with no lines at all.
    run(tab::decryptMFile);
    EXPECT_EQ(
        shown(script),
        (Shown{"info: PDF Decrypted / Success!! The Password has been removed from the PDF"}));
    EXPECT_TRUE(entries_empty());
}

} // namespace
