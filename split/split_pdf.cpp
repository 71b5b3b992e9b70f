/*
 * Lays out the tab's widgets on a grid and connects two buttons to their handlers. The entries and
 * the page count label are kept in the header's shared pointers, which are null until build has
 * run, so build must come before either handler. Choosing a file fills the source entry and the
 * page count; pressing the split button copies the texts of the entries into a plain struct and
 * hands the work to the job, whose outcome refers back to widgets by name.
 */
#include "split/split_pdf.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/outcome_display.h"
#include "app/page_count.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "split/split_pdf_job.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace split::split_pdf {

using app::GridCell;
using app::Stick;

namespace {

void grid_label(QWidget* frame, const QString& text, int row, int column) {
    app::grid(app::make_label(frame, text, app::bodyfont),
              {.row = row, .column = column, .pad_x = 20, .pad_y = 10, .stick = Stick::left});
}

QLineEdit* grid_number_entry(QWidget* frame, int row, int column) {
    auto* entry = app::make_entry(frame, app::textfont, 12);
    app::grid(entry, {.row = row, .column = column, .stick = Stick::left});
    return entry;
}

// Sets 1 to 3 land on rows 5 to 7, between the count entry on row 4 and the button on row 8; a
// fourth set would collide with the button. The pointers are taken by reference so that the shared
// ones in the header are the ones assigned.
void build_set_row(QWidget* frame, int set, QLineEdit*& from, QLineEdit*& to) {
    const int row = 4 + set;
    grid_label(frame, app::Texts::tr("(Set%1) From Page:").arg(set), row, 0);
    from = grid_number_entry(frame, row, 1);
    grid_label(frame, app::Texts::tr("(Set%1) To Page:").arg(set), row, 2);
    to = grid_number_entry(frame, row, 3);
}

} // namespace

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, app::Texts::tr("Split PDF / Extract Pages"), app::headfont,
                        "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 6, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    grid_label(frame, app::Texts::tr("Source Filename:"), 3, 0);
    spfilename = app::make_entry(frame, app::smallfont, 90);
    app::grid(spfilename, {.row = 3, .column = 1, .column_span = 6, .stick = Stick::left});
    app::grid(
        app::make_select_file_button(frame, openfile, app::Texts::tr("Choose the PDF to split")),
        {.row = 3, .column = 7, .pad_x = 10});
    sptotalpages = app::make_page_count_label(frame, app::Texts::tr("#Pages"));
    app::grid(sptotalpages, {.row = 3, .column = 9});

    grid_label(frame, app::Texts::tr("No. of PDFs:"), 4, 0);
    noofpdf = grid_number_entry(frame, 4, 1);
    build_set_row(frame, 1, sset1startpage, sset1endpage);
    build_set_row(frame, 2, sset2startpage, sset2endpage);
    build_set_row(frame, 3, sset3startpage, sset3endpage);

    auto* splitbutton =
        app::make_button(frame, app::Texts::tr("Split PDF"), app::bodyfont, "white", "dodger blue");
    splitbutton->setToolTip(
        app::Texts::tr("Saves the parts beside the source as name_1_split.pdf, name_2_split.pdf "
                       "and so on; the source is not changed"));
    app::grid(splitbutton, {.row = 8, .column = 1, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(splitbutton, splitPDF);
}

// The entry and the page count are both set from the one path the dialog returned, so they
// describe the same file.
void openfile() {
    const QString chosen = app::ask_pdf_file();
    spfilename->clear();
    spfilename->setText(chosen);
    app::show_page_count(sptotalpages, app::read_page_count(chosen));
}

void splitPDF() {
    // Filled by position, in the order the fields of SplitInputs are declared: source, parts, then
    // From and To of each set. All are strings, so two swapped entries would still compile.
    const SplitInputs inputs{spfilename->text(),     noofpdf->text(),        sset1startpage->text(),
                             sset1endpage->text(),   sset2startpage->text(), sset2endpage->text(),
                             sset3startpage->text(), sset3endpage->text()};
    // The map ties each name the job can clear to its widget. It lists the same eight names as
    // clear_inputs in the job; a name added there needs its pair here.
    app::run_job(app::Texts::tr("Split PDF"),
                 [&](const platform::Progress& progress) { return split_pdf(inputs, progress); },
                 {{field::spfilename, spfilename},
                  {field::noofpdf, noofpdf},
                  {field::sset1startpage, sset1startpage},
                  {field::sset1endpage, sset1endpage},
                  {field::sset2startpage, sset2startpage},
                  {field::sset2endpage, sset2endpage},
                  {field::sset3startpage, sset3startpage},
                  {field::sset3endpage, sset3endpage}});
}

} // namespace split::split_pdf
