#include "protect/single_file.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/last_directory.h"
#include "app/output_paths.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "platform/pdf_document.h"
#include "protect/encryption.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

namespace protect::single_file {

using app::GridCell;
using app::Stick;

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, "PDF Password Encryption (Single File) ", app::headfont,
                        "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 4, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    const GridCell label_cell{.column = 0, .pad_x = 20, .pad_y = 10, .stick = Stick::left};
    const GridCell entry_cell{.column = 1, .stick = Stick::left};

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
    sfilename = labelled_entry(3, "Source Filename:", 80, false);
    password = labelled_entry(4, "Password:", 35, true);
    cpassword = labelled_entry(5, "Confirm Password:", 35, true);
    dfilename = labelled_entry(6, "Destination File Name:", 80, false);
    app::grid(app::make_label(frame,
                              "Note: Destination File Location will be the same as Source File "
                              "Location",
                              app::slantfont),
              {.row = 7, .column = 1, .stick = Stick::left});

    app::grid(app::make_select_file_button(frame, openfile), {.row = 3, .column = 3, .pad_x = 10});

    auto* encbutton =
        app::make_button(frame, "Encrypt File", app::bodyfont, "white", "dodger blue");
    app::grid(encbutton, {.row = 8, .column = 1, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(encbutton, encryptFile);
    auto* decbutton =
        app::make_button(frame, "Decrypt File (Remove Password)", app::bodyfont, "white", "grey10");
    app::grid(decbutton, {.row = 8, .column = 1, .pad_y = 10, .stick = Stick::right});
    app::connect_handler(decbutton, decryptFile);
}

void openfile() {
    const QString chosen = app::ask_pdf_file();
    sfilename->clear();
    sfilename->setText(chosen);
    app::set_last_directory_from(chosen);
}

namespace {

void clear_source_and_passwords() {
    sfilename->clear();
    password->clear();
    cpassword->clear();
}

} // namespace

void encryptFile() {
    const QString source = sfilename->text();
    if (source.isEmpty()) {
        app::show_info("PDF Encription File", "File Error!! Please select a valid file");
        return;
    }
    const QString output = app::sibling_output_path(source, "_Encrypted.pdf");
    try {
        auto document = read_all_pages(source);
        const QString typed = password->text();
        if (typed.isEmpty()) {
            app::show_info("Password encryption", "Password Required");
            return;
        }
        if (cpassword->text() != typed) {
            app::show_info("Password Error", "Password Dont Match");
            return;
        }
        dfilename->clear();
        dfilename->setText(output);
        write_protected(document, output, typed);
        clear_source_and_passwords();
        app::show_info("PDF Encrypted", "Success!! The File is Encrypted");
    } catch (const std::exception& error) {
        app::show_error("Error In File", QString("An error occurred: ") + error.what());
    }
}

void decryptFile() {
    const QString source = sfilename->text();
    if (password->text().isEmpty()) {
        app::show_info("Password Decryption", "Password Required");
        return;
    }
    if (source.isEmpty()) {
        app::show_info("PDF Decription File", "File Error!! Please select a valid file");
        return;
    }
    const QString output = app::sibling_output_path(source, "_Decrypted.pdf");
    try {
        auto document = platform::pdf::Document::open(source);
        if (!document.is_encrypted())
            return;
        try {
            unlock_all_pages(document, password->text());
            write_unprotected(document, output);
            clear_source_and_passwords();
            app::show_info("PDF Decrypted", "Success!! The Password has been removed from the PDF");
        } catch (const std::exception&) {
            app::show_error("PDF Decrypt", "The Password is Incorrect! Please try again");
        }
    } catch (const std::exception& error) {
        app::show_error("Error In File", QString("An error occurred: ") + error.what());
    }
}

} // namespace protect::single_file
