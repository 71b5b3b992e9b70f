#include "protect/multiple_files.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/named_colours.h"
#include "app/output_paths.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "platform/pdf_document.h"
#include "protect/encryption.h"
#include "protect/workbook_batch.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <exception>
#include <iostream>

namespace protect::multiple_files {

using app::Stick;

namespace {

QPushButton* plain_button(QWidget* frame, const QString& text) {
    auto* button = new QPushButton(text, frame);
    button->setFont(app::bodyfont);
    return button;
}

QPushButton* make_gold_button(QWidget* frame) {
    auto* button = app::make_button(frame, "Encrypt Multiple files with Multiple Password",
                                    app::bodyfont, "black", "gold");
    button->setFixedWidth(QFontMetrics(app::bodyfont).horizontalAdvance(QLatin1Char('0')) * 45 + 8);
    return button;
}

} // namespace

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, "PDF Password Encryption (Multiple File) ", app::headfont,
                        "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 5, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    listbox = app::make_list_box(frame, app::smallfont, 60, 10);
    app::grid(listbox, {.row = 4,
                        .column = 0,
                        .row_span = 6,
                        .column_span = 3,
                        .pad_x = 20,
                        .pad_y = 10,
                        .stick = Stick::left});
    app::grid(app::make_label(frame, "File List:", app::bodyfont),
              {.row = 3, .column = 0, .pad_x = 20, .stick = Stick::left});
    app::grid(app::make_label(frame, "Password:", app::bodyfont),
              {.row = 4, .column = 3, .pad_x = 5, .stick = Stick::left});
    passwordM = app::make_entry(frame, app::textfont, 30, true);
    app::grid(passwordM, {.row = 4, .column = 4, .stick = Stick::left});
    app::grid(app::make_label(frame, "Confirm Password:", app::bodyfont),
              {.row = 5, .column = 3, .pad_x = 5, .stick = Stick::left});
    cpasswordM = app::make_entry(frame, app::textfont, 30, true);
    app::grid(cpasswordM, {.row = 5, .column = 4, .stick = Stick::left});
    app::grid(app::make_label(frame,
                              "Note: Destination File Location will be the same as Source File "
                              "Location",
                              app::slantfont),
              {.row = 7, .column = 3, .column_span = 3, .stick = Stick::left});
    app::grid(app::make_select_file_button(frame, openfile),
              {.row = 3, .column = 1, .column_span = 3});

    auto* clearbutton = plain_button(frame, "Clear List");
    app::grid(clearbutton, {.row = 8, .column = 3, .pad_y = 5, .stick = Stick::left});
    app::connect_handler(clearbutton, clrlist);
    auto* encbutton =
        app::make_button(frame, "Encrypt Files", app::bodyfont, "white", "dodger blue");
    app::grid(encbutton, {.row = 8, .column = 4, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(encbutton, encryptMFile);
    auto* decbutton = app::make_button(frame, "Decrypt Multipe Files (Remove Password)",
                                       app::bodyfont, "white", "black");
    app::grid(decbutton, {.row = 8, .column = 5, .pad_y = 5, .stick = Stick::left});
    app::connect_handler(decbutton, decryptMFile);

    auto* gold_button = make_gold_button(frame);
    app::grid(gold_button,
              {.row = 9, .column = 4, .column_span = 5, .pad_y = 5, .stick = Stick::left});
    app::connect_handler(gold_button, workbook_batch::encryptmultiplepass);
    encryptmultiplepass = gold_button;
}

void openfile() {
    for (const QString& path : app::ask_pdf_files())
        listbox->insertItem(0, path);
}

void clrlist() {
    listbox->clear();
}

namespace {

void empty_list_and_passwords() {
    listbox->clear();
    passwordM->clear();
    cpasswordM->clear();
}

// An empty list line gets the file-error box and is passed over.
bool refused_as_empty(const QString& line) {
    if (!line.isEmpty())
        return false;
    app::show_info("PDF Encription File", "File Error!! Please select a valid file");
    return true;
}

} // namespace

// Guards nothing: a file that cannot be read or written ends the run at its line.
void encryptMFile() {
    const int count = listbox->count();
    for (int i = 0; i < count; ++i) {
        const QString line = listbox->item(i)->text();
        if (refused_as_empty(line))
            continue;
        const QString output = app::sibling_output_path(line, "_Encrypted.pdf");
        std::cout << output.toStdString() << std::endl;
        auto document = read_all_pages(line);
        const QString typed = passwordM->text();
        if (typed.isEmpty()) {
            app::show_info("Password encryption", "Password Required");
            continue;
        }
        if (cpasswordM->text() != typed) {
            app::show_info("Password Error", "Password Dont Match");
            continue;
        }
        write_protected(document, output, typed);
        app::show_info("PDF Encrypted",
                       "Success!! The File is Encrypted. File Name: " + app::path_stem(line));
    }
    empty_list_and_passwords();
}

namespace {

// Writes the unprotected copy of one listed file; true when the line is to turn green.
bool decrypt_line(const QString& line) {
    const QString output = app::sibling_output_path(line, "_Decrypted.pdf");
    try {
        auto document = platform::pdf::Document::open(line);
        if (!document.is_encrypted())
            return false;
        try {
            unlock_all_pages(document, passwordM->text());
            write_unprotected(document, output);
            return true;
        } catch (const std::exception&) {
            app::show_error("PDF Decrypt", "The Password is Incorrect! Please try again");
        }
    } catch (const std::exception& error) {
        app::show_error("Error In File", QString("An error occurred: ") + error.what());
    }
    return false;
}

} // namespace

void decryptMFile() {
    if (passwordM->text().isEmpty()) {
        app::show_info("Password Decryption", "Password Required");
        empty_list_and_passwords();
        return;
    }
    const int count = listbox->count();
    for (int i = 0; i < count; ++i) {
        const QString line = listbox->item(i)->text();
        if (refused_as_empty(line))
            continue;
        if (decrypt_line(line))
            listbox->item(i)->setForeground(app::named_colour("green"));
    }
    passwordM->clear();
    cpasswordM->clear();
    app::show_info("PDF Decrypted", "Success!! The Password has been removed from the PDF");
    empty_list_and_passwords();
}

} // namespace protect::multiple_files
