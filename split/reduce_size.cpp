#include "split/reduce_size.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/output_paths.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "platform/pdf_document.h"
#include "split/reduction.h"
#include "split/size_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace split::reduce_size {

using app::Stick;

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, "Reduce File Size", app::headfont, "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 6, .pad_x = 5, .pad_y = 2, .stick = Stick::left});
    app::grid(app::make_label(frame, "Source Filename:", app::bodyfont),
              {.row = 3, .column = 0, .pad_x = 20, .pad_y = 10, .stick = Stick::left});
    rfilename = app::make_entry(frame, app::smallfont, 90);
    app::grid(rfilename, {.row = 3, .column = 1, .column_span = 6, .stick = Stick::left});
    app::grid(app::make_select_file_button(frame, openfiler), {.row = 3, .column = 7, .pad_x = 10});
    pdfsize = app::make_label(frame, "", app::subheadfont, "blue");
    app::grid(pdfsize, {.row = 3, .column = 9});

    auto* reducebutton =
        app::make_button(frame, "Reduce Size", app::bodyfont, "white", "dodger blue");
    app::grid(reducebutton, {.row = 4, .column = 1, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(reducebutton, reducePDF);
    rpdfsize = app::make_label(frame, "", app::subheadfont, "blue");
    app::grid(rpdfsize, {.row = 6, .column = 2});
}

void openfiler() {
    const QString chosen = app::ask_pdf_file();
    rfilename->clear();
    rfilename->setText(chosen);
    pdfsize->setText(megabytes_text(file_length(chosen)));
}

void reducePDF() {
    const QString source = rfilename->text();
    QString output;
    if (!source.isEmpty())
        output = app::sibling_output_path(source, "_reduced.pdf");
    auto document = platform::pdf::Document::open(source);
    compress_page_contents(document);
    write_reduced(document, output);
    rpdfsize->setText("The reduced size is: " + megabytes_text(file_length(output)));
    app::show_info("Reduce PDF Size", "File Size reduces successfuly. File stored as : " + output);
    rfilename->clear();
    pdfsize->setText("");
}

} // namespace split::reduce_size
