/*
 * Lays out the tab on its frame and ties its buttons to jobs. `build` creates the list and the two
 * password entries and keeps them in the namespace's pointers, which the handlers read, so it has
 * to run before them. A click on encrypt or decrypt copies the widgets' texts into a `ListInputs`
 * and hands a job to `app::run_job`, together with a table from field names to widgets, so the job
 * itself touches no widget.
 */
#include "protect/multiple_files.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/outcome_display.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "protect/multiple_files_job.h"
#include "protect/workbook_batch.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace protect::multiple_files {

using app::Stick;

namespace {

QPushButton* plain_button(QWidget* frame, const QString& text) {
    auto* button = new QPushButton(text, frame);
    button->setFont(app::bodyfont);
    return button;
}

QPushButton* make_gold_button(QWidget* frame) {
    auto* button =
        app::make_button(frame, app::Texts::tr("Encrypt Multiple files with Multiple Password"),
                         app::bodyfont, "black", "gold");
    // As wide as 45 zeros of the body font plus 8 pixels, so the width follows the font and not
    // the caption, translated or not.
    button->setFixedWidth(QFontMetrics(app::bodyfont).horizontalAdvance(QLatin1Char('0')) * 45 + 8);
    return button;
}

} // namespace

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, app::Texts::tr("PDF Password Encryption (Multiple File) "),
                        app::headfont, "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 5, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    // Spans rows 4 to 9 in columns 0 to 2; the password entries, the note and the buttons share
    // those rows from column 3 on.
    listbox = app::make_list_box(frame, app::smallfont, 60, 10);
    app::grid(listbox, {.row = 4,
                        .column = 0,
                        .row_span = 6,
                        .column_span = 3,
                        .pad_x = 20,
                        .pad_y = 10,
                        .stick = Stick::left});
    app::grid(app::make_label(frame, app::Texts::tr("File List:"), app::bodyfont),
              {.row = 3, .column = 0, .pad_x = 20, .stick = Stick::left});
    app::grid(app::make_label(frame, app::Texts::tr("Password:"), app::bodyfont),
              {.row = 4, .column = 3, .pad_x = 5, .stick = Stick::left});
    passwordM = app::make_entry(frame, app::textfont, 30, true);
    app::grid(passwordM, {.row = 4, .column = 4, .stick = Stick::left});
    app::grid(app::make_label(frame, app::Texts::tr("Confirm Password:"), app::bodyfont),
              {.row = 5, .column = 3, .pad_x = 5, .stick = Stick::left});
    cpasswordM = app::make_entry(frame, app::textfont, 30, true);
    app::grid(cpasswordM, {.row = 5, .column = 4, .stick = Stick::left});
    app::grid(app::make_label(
                  frame,
                  app::Texts::tr("Note: Destination File Location will be the same as Source File "
                                 "Location"),
                  app::slantfont),
              {.row = 7, .column = 3, .column_span = 3, .stick = Stick::left});
    app::grid(
        app::make_select_file_button(frame, openfile, app::Texts::tr("Add PDFs to the file list")),
        {.row = 3, .column = 1, .column_span = 3});

    auto* clearbutton = plain_button(frame, app::Texts::tr("Clear List"));
    clearbutton->setToolTip(app::Texts::tr("Empties the file list; no file is changed"));
    app::grid(clearbutton, {.row = 8, .column = 3, .pad_y = 5, .stick = Stick::left});
    app::connect_handler(clearbutton, clrlist);
    auto* encbutton = app::make_button(frame, app::Texts::tr("Encrypt Files"), app::bodyfont,
                                       "white", "dodger blue");
    encbutton->setToolTip(app::Texts::tr("Protects every listed file with the password and saves "
                                         "each beside its source as name_Encrypted.pdf"));
    app::grid(encbutton, {.row = 8, .column = 4, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(encbutton, encryptMFile);
    auto* decbutton =
        app::make_button(frame, app::Texts::tr("Decrypt Multipe Files (Remove Password)"),
                         app::bodyfont, "white", "black");
    decbutton->setToolTip(app::Texts::tr("Opens every listed file with the password and saves each "
                                         "without one beside its source as name_Decrypted.pdf"));
    app::grid(decbutton, {.row = 8, .column = 5, .pad_y = 5, .stick = Stick::left});
    app::connect_handler(decbutton, decryptMFile);

    auto* gold_button = make_gold_button(frame);
    gold_button->setToolTip(
        app::Texts::tr("Choose a workbook of file names and their passwords: each file is saved "
                       "protected with its own password in Glorvane-Encrypt in your documents "
                       "folder, and the workbook marks each name green or red"));
    app::grid(gold_button,
              {.row = 9, .column = 4, .column_span = 5, .pad_y = 5, .stick = Stick::left});
    // `workbook_batch::encryptmultiplepass` is the handler, while the pointer of the same name in
    // this namespace is the button, hence the qualified name.
    app::connect_handler(gold_button, workbook_batch::encryptmultiplepass);
    encryptmultiplepass = gold_button;
}

// Each path goes in at the top, so a choice of a, b, c is listed as c, b, a above the earlier
// entries. A path already listed is added again, and an empty choice changes nothing.
void openfile() {
    for (const QString& path : app::ask_pdf_files())
        listbox->insertItem(0, path);
}

// Both password entries keep their text.
void clrlist() {
    listbox->clear();
}

namespace {

// Copies the texts at the click, so a job works on the list as it stood then, whatever the widgets
// show later. Lines keep their order from the top, so an index into `lines` is also the row in
// `listbox`, which the decrypt job relies on to colour a line.
ListInputs list_inputs() {
    ListInputs inputs{{}, passwordM->text(), cpasswordM->text()};
    for (int i = 0; i < listbox->count(); ++i)
        inputs.lines.append(listbox->item(i)->text());
    return inputs;
}

// Has to cover the fields the jobs mention in their outcomes: the list and both passwords.
app::NamedWidgets named_widgets() {
    return {
        {field::listbox, listbox}, {field::passwordM, passwordM}, {field::cpasswordM, cpasswordM}};
}

} // namespace

// The lambda borrows `inputs` from this call and is valid only until the handler returns; the
// steps after the first outcome carry their own copy in `then`.
void encryptMFile() {
    const ListInputs inputs = list_inputs();
    app::run_job(
        app::Texts::tr("Encrypt Files"),
        [&](const platform::Progress& progress) { return encrypt_files(inputs, progress); },
        named_widgets());
}

// The confirmation is copied along as well, but decrypting uses only the password.
void decryptMFile() {
    const ListInputs inputs = list_inputs();
    app::run_job(
        app::Texts::tr("Decrypt Files"),
        [&](const platform::Progress& progress) { return decrypt_files(inputs, progress); },
        named_widgets());
}

} // namespace protect::multiple_files
