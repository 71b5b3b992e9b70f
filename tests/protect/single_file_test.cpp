/*
 * Checks the tab that encrypts or decrypts one PDF, by filling its four entries, calling a handler
 * and comparing entries, boxes and files afterwards. Success clears the source and the passwords;
 * a refusal leaves them, and those cases are tables of Refusal run through one shared test for
 * each handler. The fixture keeps the frame the tab is built in, a temporary folder and a script
 * that stands in for the dialogs and records boxes. The helpers that judge a written file open it
 * with qpdf directly.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "app/last_directory.h"
#include "protect/single_file.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>

namespace {

using app::seam::Box;
using app::seam::BoxKind;
namespace tab = protect::single_file;

struct Entries {
    QString source, password, confirmation, destination;
    bool operator==(const Entries&) const = default;
};

// Passwords are printed as lengths, which keeps their text out of the test log while still showing
// whether an entry was emptied.
void PrintTo(const Entries& entries, std::ostream* out) {
    *out << "{" << entries.source.toStdString() << ", <" << entries.password.size() << " chars>, <"
         << entries.confirmation.size() << " chars>, " << entries.destination.toStdString() << "}";
}

// A refusal or failure shows one box and leaves every entry as it was.
struct Refusal {
    const char* name;
    // none gives an empty source entry and missing a path at which no file is made; the other two
    // create their file when source_for is called.
    enum Source { none, plain, locked, missing } source;
    const char* password;
    const char* confirmation;
    // The message is matched by its start, so it may stop where the text begins to vary. An empty
    // title, used in the decrypting table, means that no box at all is expected.
    Box box;
};

class SingleFileTab : public testing::Test {
  protected:
    void SetUp() override {
        app::create_fonts();
        // The last folder is program-wide and would carry over from an earlier test, while the
        // first dialog is expected to start with none.
        app::last_directory.clear();
        tab::build(&frame_);
    }

    QString fixture(const QString& name, const std::string& bytes) {
        fixtures::write_file(folder_.filePath(name), bytes);
        return folder_.filePath(name);
    }
    QString rich_source() {
        // With two dots in the name, only the last suffix may be dropped: the output is
        // annual.report_Encrypted.pdf.
        return fixture("annual.report.pdf",
                       fixtures::labelled_pdf(
                           {.pages = 3, .outline = true, .form_field = true, .page_labels = true}));
    }
    QString locked_source() {
        return fixture("locked.pdf", fixtures::encrypted_pdf(
                                         fixtures::labelled_pdf(
                                             {.pages = 3, .outline = true, .form_field = true}),
                                         "Secret 1"));
    }
    QString source_for(Refusal::Source kind) {
        switch (kind) {
        case Refusal::plain:
            return rich_source();
        case Refusal::locked:
            return locked_source();
        case Refusal::missing:
            return folder_.filePath("absent.pdf");
        case Refusal::none:
            break;
        }
        return {};
    }
    void type(const Entries& entries) {
        tab::sfilename->setText(entries.source);
        tab::password->setText(entries.password);
        tab::cpassword->setText(entries.confirmation);
        tab::dfilename->setText(entries.destination);
    }
    Entries entries() const {
        return {tab::sfilename->text(), tab::password->text(), tab::cpassword->text(),
                tab::dfilename->text()};
    }
    // Hidden entries are included so that a leftover temporary file would show in a
    // before-and-after comparison.
    QStringList files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

    // As a member, script_ is in place from before SetUp until the end of the test, so it covers
    // the building of the tab and each handler call.
    QWidget frame_;
    QTemporaryDir folder_;
    app::seam::Script script_;
};

// The whole document survives: pages, outline, form field, page labels, metadata.
void expect_whole_document(const QString& path, const std::string& password) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData(), password.c_str());
    EXPECT_EQ(fixtures::shown_page_numbers(path, password), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines().size(), 3u);
    auto fields = QPDFAcroFormDocumentHelper(pdf).getFormFields();
    // A failure here returns from this helper, so fields[0] is not touched on an empty list, but
    // the calling test goes on.
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].getFullyQualifiedName(), "name");
    EXPECT_EQ(fields[0].getValueAsString(), "Ada");
    EXPECT_TRUE(QPDFPageLabelDocumentHelper(pdf).hasPageLabels());
    EXPECT_EQ(pdf.getTrailer().getKey("/Info").getKey("/Title").getUTF8Value(), "Fixture");
}

// True if qpdf refuses to open the file without a password. False covers two outcomes, a file that
// opens and one that fails for another reason, so a caller that needs a readable file has to open
// it as well.
bool needs_password(const QString& path) {
    QPDF pdf;
    try {
        pdf.processFile(path.toLocal8Bit().constData());
    } catch (const QPDFExc& error) {
        return error.getErrorCode() == qpdf_e_password;
    }
    return false;
}

TEST_F(SingleFileTab, EncryptsTheWholeDocumentBesideTheSource) {
    const QString source = rich_source();
    const std::string before = fixtures::read_file(source);
    const QString output = folder_.filePath("annual.report_Encrypted.pdf");
    fixtures::write_file(output, "an older output, replaced without a question");
    type({source, "Secret 1", "Secret 1", "old"});
    // Runs while the handler shows its box, so it proves the order: the output is written, the
    // entries are cleared and the destination shows the new path before the success is announced.
    script_.on_box = [&](const Box&) {
        EXPECT_EQ(entries(), (Entries{"", "", "", output}));
        EXPECT_TRUE(needs_password(output));
    };

    tab::encryptFile();

    EXPECT_EQ(script_.boxes, std::vector<Box>({{BoxKind::information, "PDF Encrypted",
                                                "Success!! The File is Encrypted"}}));
    expect_whole_document(output, "Secret 1");
    EXPECT_EQ(fixtures::read_file(source), before);
}

TEST_F(SingleFileTab, EncryptingKeepsWhatTheOwnerAllowed) {
    // protection is what the output must allow once opened with the new password. The second
    // source opens without a password but forbids printing and changes, and encrypting it must not
    // lift that.
    const struct {
        const char* name;
        std::string bytes;
        fixtures::Protection protection;
    } cases[] = {
        {"plain",
         fixtures::labelled_pdf(2),
         {.encrypted = true, .printing = true, .changes = true}},
        {"owned",
         fixtures::restricted_pdf(fixtures::labelled_pdf(2)),
         {.encrypted = true, .printing = false, .changes = false}},
    };
    for (const auto& c : cases) {
        const QString source = fixture(QString(c.name) + ".pdf", c.bytes);
        // Needed for every case, since a successful run empties the source and the passwords.
        type({source, "Secret 1", "Secret 1", ""});
        tab::encryptFile();
        EXPECT_EQ(fixtures::protection_of(folder_.filePath(QString(c.name) + "_Encrypted.pdf"),
                                          "Secret 1"),
                  c.protection)
            << c.name;
    }
}

TEST_F(SingleFileTab, DecryptsWithThePasswordAndIgnoresTheConfirmation) {
    const QString source = locked_source();
    const QString output = folder_.filePath("locked_Decrypted.pdf");
    type({source, "Secret 1", "anything", "kept"});
    // Unlike encrypting, decrypting leaves the destination entry alone, so "kept" is still there.
    // The confirmation is cleared although it had no say.
    script_.on_box = [&](const Box&) { EXPECT_EQ(entries(), (Entries{"", "", "", "kept"})); };

    tab::decryptFile();

    EXPECT_EQ(script_.boxes, std::vector<Box>({{BoxKind::information, "PDF Decrypted",
                                                "Success!! The Password has been removed from "
                                                "the PDF"}}));
    // This alone is not enough: a file encrypted with an empty password opens freely, and a broken
    // one also gives false. Hence the file is opened below and asked whether it is encrypted.
    EXPECT_FALSE(needs_password(output));
    QPDF pdf;
    pdf.processFile(output.toLocal8Bit().constData());
    EXPECT_FALSE(pdf.isEncrypted());
    EXPECT_EQ(fixtures::shown_page_numbers(output), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines().size(), 3u);
    EXPECT_EQ(QPDFAcroFormDocumentHelper(pdf).getFormFields().size(), 1u);
}

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class EncryptRefusal : public SingleFileTab, public testing::WithParamInterface<Refusal> {};

TEST_P(EncryptRefusal, ShowsItsBoxAndWritesNothing) {
    const Refusal& refusal = GetParam();
    const Entries typed{source_for(refusal.source), refusal.password, refusal.confirmation,
                        "previous"};
    type(typed);
    // Taken after source_for has made its file, which would otherwise look like something the
    // handler wrote.
    const QStringList before = files();

    tab::encryptFile();

    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].kind, refusal.box.kind);
    EXPECT_EQ(script_.boxes[0].title, refusal.box.title);
    EXPECT_TRUE(script_.boxes[0].message.startsWith(refusal.box.message))
        << script_.boxes[0].message.toStdString();
    EXPECT_EQ(entries(), typed);
    EXPECT_EQ(files(), before);
}

const Box file_error{BoxKind::information, "PDF Encription File",
                     "File Error!! Please select a valid file"};
const Box in_file_error{BoxKind::error, "Error In File", "An error occurred: "};

// The table also fixes the order of the checks: an empty source wins over empty passwords, and an
// unreadable source is reported before the passwords are looked at. Passwords are compared
// exactly, so case and a trailing blank count. A locked source is an error here, because the
// passwords typed are for the output and do not open it.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncryptRefusal,
    testing::Values(Refusal{"no_source_no_password", Refusal::none, "", "", file_error},
                    Refusal{"no_source", Refusal::none, "a", "a", file_error},
                    Refusal{"no_password",
                            Refusal::plain,
                            "",
                            "",
                            {BoxKind::information, "Password encryption", "Password Required"}},
                    Refusal{"case_differs",
                            Refusal::plain,
                            "Secret",
                            "secret",
                            {BoxKind::information, "Password Error", "Password Dont Match"}},
                    Refusal{"trailing_blank",
                            Refusal::plain,
                            "Secret",
                            "Secret ",
                            {BoxKind::information, "Password Error", "Password Dont Match"}},
                    Refusal{"unreadable_before_passwords",
                            Refusal::missing,
                            "",
                            "",
                            {BoxKind::error, "Error In File",
                             "An error occurred: No such file or directory: "}},
                    Refusal{"source_needs_a_password", Refusal::locked, "a", "a", in_file_error}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleFileTab, AnUnwritableOutputIsAnErrorAfterTheDestinationWasShown) {
    const QString source = rich_source();
    const QString output = folder_.filePath("annual.report_Encrypted.pdf");
    ASSERT_TRUE(QDir().mkdir(output)); // a folder where the file should go
    type({source, "pw", "pw", ""});

    tab::encryptFile();

    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Error In File");
    // The destination is filled in before the write is tried, so the failure leaves it changed
    // while the source and the passwords stay.
    EXPECT_EQ(entries(), (Entries{source, "pw", "pw", output}));
    EXPECT_TRUE(QFileInfo(output).isDir());
}

class DecryptRefusal : public SingleFileTab, public testing::WithParamInterface<Refusal> {};

TEST_P(DecryptRefusal, ShowsItsBoxAndWritesNothing) {
    const Refusal& refusal = GetParam();
    const Entries typed{source_for(refusal.source), refusal.password, refusal.confirmation,
                        "previous"};
    type(typed);
    const QStringList before = files();

    tab::decryptFile();

    if (refusal.box.title.isEmpty()) {
        EXPECT_TRUE(script_.boxes.empty());
    } else {
        ASSERT_EQ(script_.boxes.size(), 1u);
        EXPECT_EQ(script_.boxes[0].kind, refusal.box.kind);
        EXPECT_EQ(script_.boxes[0].title, refusal.box.title);
        EXPECT_TRUE(script_.boxes[0].message.startsWith(refusal.box.message));
    }
    EXPECT_EQ(entries(), typed);
    EXPECT_EQ(files(), before);
}

// Here the password comes first: with it empty, a missing source goes unnoticed, the reverse of
// encrypting. A typed confirmation changes nothing. An unencrypted source ends without a box, and
// "secret 1" fails against "Secret 1" because case counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecryptRefusal,
    testing::Values(Refusal{"nothing_typed",
                            Refusal::none,
                            "",
                            "",
                            {BoxKind::information, "Password Decryption", "Password Required"}},
                    Refusal{"password_checked_first",
                            Refusal::missing,
                            "",
                            "x",
                            {BoxKind::information, "Password Decryption", "Password Required"}},
                    Refusal{"no_source",
                            Refusal::none,
                            "pw",
                            "",
                            {BoxKind::information, "PDF Decription File",
                             "File Error!! Please select a valid file"}},
                    Refusal{"missing_source", Refusal::missing, "pw", "", in_file_error},
                    Refusal{"not_encrypted_does_nothing", Refusal::plain, "pw", "", Box{}},
                    Refusal{"wrong_password",
                            Refusal::locked,
                            "secret 1",
                            "",
                            {BoxKind::error, "PDF Decrypt",
                             "The Password is Incorrect! Please try again"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleFileTab, DecryptFailingToWriteSaysThePasswordIsIncorrect) {
    const QString source = locked_source();
    ASSERT_TRUE(QDir().mkdir(folder_.filePath("locked_Decrypted.pdf")));
    // The password is the right one; what fails is the write, since a folder already has the
    // output's name. The box is the same as for a wrong password, and the destination entry stays
    // empty.
    type({source, "Secret 1", "", ""});

    tab::decryptFile();

    EXPECT_EQ(script_.boxes, std::vector<Box>({{BoxKind::error, "PDF Decrypt",
                                                "The Password is Incorrect! Please try again"}}));
    EXPECT_EQ(entries(), (Entries{source, "Secret 1", "", ""}));
}

TEST_F(SingleFileTab, TheOpenerSetsTheStartingFolderOfEveryPdfDialog) {
    const QString chosen = folder_.filePath("chosen.pdf");
    // One answer is queued for two calls, so the second counts as cancelled: it empties the source
    // entry but leaves the remembered folder, where that second dialog had started.
    script_.answer_file(chosen);
    tab::openfile();
    EXPECT_EQ(tab::sfilename->text(), chosen);
    EXPECT_EQ(app::last_directory, folder_.path());

    tab::sfilename->setText("typed");
    tab::openfile(); // cancelled: no answer queued
    EXPECT_EQ(tab::sfilename->text(), "");
    EXPECT_EQ(app::last_directory, folder_.path());

    ASSERT_EQ(script_.file_dialogs.size(), 2u);
    EXPECT_EQ(script_.file_dialogs[0].title, "Select a File");
    EXPECT_EQ(script_.file_dialogs[0].filters, "PDF Files (*.pdf);;All Files (*.*)");
    EXPECT_EQ(script_.file_dialogs[0].folder, "");
    EXPECT_EQ(script_.file_dialogs[1].folder, folder_.path());
    EXPECT_FALSE(script_.file_dialogs[0].multiple);
}

TEST_F(SingleFileTab, PasswordEntriesAreMasked) {
    EXPECT_EQ(tab::password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(tab::cpassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(tab::sfilename->echoMode(), QLineEdit::Normal);
}

} // namespace
