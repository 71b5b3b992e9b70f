/*
 * Builds the tab's entries and buttons on a grid and turns each button press into a job run.
 * `build` has to come first, since it fills the four entry pointers that the other functions
 * dereference. The encrypt and decrypt handlers copy the entry texts into plain inputs, so the job
 * itself touches no widget. `run_job` receives that job together with a map from widget names to
 * entries, which ties the names in the outcome to the widgets on screen.
 */
#include "protect/single_file.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/last_directory.h"
#include "app/outcome_display.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "protect/single_file_job.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace protect::single_file {

using app::GridCell;
using app::Stick;

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, app::Texts::tr("PDF Password Encryption (Single File) "),
                        app::headfont, "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 4, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    const GridCell label_cell{.column = 0, .pad_x = 20, .pad_y = 10, .stick = Stick::left};
    const GridCell entry_cell{.column = 1, .stick = Stick::left};

    // Copies the two template cells and changes just the row, so a label in column 0 and its entry
    // in column 1 stay level. The entry is returned because the caller has to keep its pointer for
    // the handlers.
    auto labelled_entry = [&](int row, const QString& label, int width, bool masked) {
        GridCell label_at = label_cell;
        label_at.row = row;
        app::grid(app::make_label(frame, label, app::bodyfont), label_at);
        auto* entry = app::make_entry(frame, app::textfont, width, masked);
        GridCell entry_at = entry_cell;
        entry_at.row = row;
        app::grid(entry, entry_at);
        return entry;
    };
    sfilename = labelled_entry(3, app::Texts::tr("Source Filename:"), 80, false);
    password = labelled_entry(4, app::Texts::tr("Password:"), 35, true);
    cpassword = labelled_entry(5, app::Texts::tr("Confirm Password:"), 35, true);
    dfilename = labelled_entry(6, app::Texts::tr("Destination File Name:"), 80, false);
    app::grid(app::make_label(
                  frame,
                  app::Texts::tr("Note: Destination File Location will be the same as Source File "
                                 "Location"),
                  app::slantfont),
              {.row = 7, .column = 1, .stick = Stick::left});

    app::grid(app::make_select_file_button(frame, openfile,
                                           app::Texts::tr("Choose the PDF to encrypt or decrypt")),
              {.row = 3, .column = 3, .pad_x = 10});

    auto* encbutton = app::make_button(frame, app::Texts::tr("Encrypt File"), app::bodyfont,
                                       "white", "dodger blue");
    encbutton->setToolTip(app::Texts::tr("Protects the source with the password and saves it "
                                         "beside the source as name_Encrypted.pdf"));
    // Shares row 8, column 1 with the decrypt button; the opposite sticks, left here and right
    // there, keep the two apart in one cell.
    app::grid(encbutton, {.row = 8, .column = 1, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(encbutton, encryptFile);
    auto* decbutton = app::make_button(frame, app::Texts::tr("Decrypt File (Remove Password)"),
                                       app::bodyfont, "white", "grey10");
    decbutton->setToolTip(app::Texts::tr("Opens the source with the password and saves it without "
                                         "one beside the source as name_Decrypted.pdf"));
    app::grid(decbutton, {.row = 8, .column = 1, .pad_y = 10, .stick = Stick::right});
    app::connect_handler(decbutton, decryptFile);
}

void openfile() {
    const QString chosen = app::ask_pdf_file();
    // The dialog's answer replaces the old text whatever it is, so an empty answer leaves the
    // entry blank.
    sfilename->clear();
    sfilename->setText(chosen);
    app::set_last_directory_from(chosen);
}

namespace {

// Built anew for each run, so it holds the pointers as `build` last set them.
app::NamedWidgets named_widgets() {
    return {{field::sfilename, sfilename},
            {field::password, password},
            {field::cpassword, cpassword},
            {field::dfilename, dfilename}};
}

} // namespace

void encryptFile() {
    // The last member, the output, stays empty, so the job derives the path from the source:
    // report.pdf becomes report_Encrypted.pdf. The destination entry shows that result and is not
    // read here.
    const EncryptInputs inputs{sfilename->text(), password->text(), cpassword->text(), {}};
    // The lambda holds `inputs` by reference, so it must not be called after this function
    // returns.
    app::run_job(
        app::Texts::tr("Encrypt File"),
        [&](const platform::Progress& progress) { return encrypt_file(inputs, progress); },
        named_widgets());
}

void decryptFile() {
    const DecryptInputs inputs{sfilename->text(), password->text(), {}};
    app::run_job(
        app::Texts::tr("Decrypt File"),
        [&](const platform::Progress& progress) { return decrypt_file(inputs, progress); },
        named_widgets());
}

} // namespace protect::single_file
