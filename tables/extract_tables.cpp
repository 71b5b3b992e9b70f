/*
 * Builds the form on which a PDF, its pages and an extraction method are chosen, and starts the
 * method picked. build creates the widgets and stores them in the header's shared pointers, which
 * are null until then, so it has to run before the handlers. A press on one of the three method
 * buttons goes through its handler to run_method, which copies the fields into a TableInputs and
 * hands the job to app::run_job. The job itself sees no widget; its outcome names them by field,
 * and named_widgets ties those names to the widgets.
 */
#include "tables/extract_tables.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/outcome_display.h"
#include "app/page_count.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "tables/extract_tables_job.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tables::extract_tables {

using app::Stick;

namespace {

void labelled(QWidget* frame, int row, const QString& text) {
    app::grid(app::make_label(frame, text, app::bodyfont),
              {.row = row, .column = 0, .pad_x = 20, .pad_y = 10, .stick = Stick::left});
}

// The method buttons share row 6, so the column alone keeps them apart. The handler is a plain
// function pointer and cannot carry captured state, so the handlers reach the form through the
// shared pointers.
void add_button(QWidget* frame, const QString& text, const QString& tip, const QString& colour,
                const QString& background, int column, void (*handler)()) {
    auto* extractbutton = app::make_button(frame, text, app::bodyfont, colour, background);
    extractbutton->setToolTip(tip);
    app::grid(extractbutton, {.row = 6, .column = column, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(extractbutton, handler);
}

// Pairs each name an outcome may use with its widget. A job that names a further widget in its
// outcome needs a pair here too.
app::NamedWidgets named_widgets() {
    return {{field::exfilename, exfilename}, {field::expdfsize, expdfsize}};
}

// Runs one extraction method over the entries' texts.
void run_method(const QString& title,
                app::JobOutcome (*job)(const TableInputs&, const platform::Progress&)) {
    // The window reads scanned pages in the system's language when it is installed.
    const TableInputs inputs{exfilename->text(),     expgno->text(), range_pg->text(), {}, {},
                             join_pages->isChecked()};
    // The lambda holds inputs and job by reference, and both live in this call, so it must not be
    // kept after run_job returns. The fields were read before the job starts, so the job works on
    // their values as they stood at the press.
    app::run_job(
        title, [&](const platform::Progress& progress) { return job(inputs, progress); },
        named_widgets());
}

} // namespace

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, app::Texts::tr("Extract All Tables from PDF"), app::headfont,
                        "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 6, .pad_x = 5, .pad_y = 2, .stick = Stick::left});
    labelled(frame, 3, app::Texts::tr("Source Filename:"));
    exfilename = app::make_entry(frame, app::smallfont, 90);
    app::grid(exfilename, {.row = 3, .column = 1, .column_span = 6, .stick = Stick::left});
    app::grid(app::make_select_file_button(frame, openfilet,
                                           app::Texts::tr("Choose the PDF to extract tables from")),
              {.row = 3, .column = 7, .pad_x = 5, .stick = Stick::left});
    labelled(frame, 4, app::Texts::tr("Page Number(s)[1,2,3]:"));
    expgno = app::make_entry(frame, app::bodyfont, 30);
    app::grid(expgno, {.row = 4, .column = 1, .column_span = 2, .stick = Stick::left});
    expdfsize = app::make_page_count_label(frame, "");
    // Starts in column 2, which the page entry, spanning columns 1 and 2, also covers, so the two
    // overlap in the grid.
    app::grid(expdfsize,
              {.row = 4, .column = 2, .column_span = 2, .pad_x = 10, .stick = Stick::left});
    app::keep_clear(expgno, expdfsize);
    labelled(frame, 5, app::Texts::tr("Page Range[2-5]:"));
    range_pg = app::make_entry(frame, app::bodyfont, 30);
    app::grid(range_pg, {.row = 5, .column = 1, .column_span = 2, .stick = Stick::left});
    // Off at start: one sheet per table as found on each page stays the default.
    join_pages = new QCheckBox(app::Texts::tr("Join tables continued over pages"), frame);
    join_pages->setFont(app::bodyfont);
    join_pages->setToolTip(app::Texts::tr(
        "A table that goes on over the next page becomes one table, its header once, in the CSV "
        "or the workbook written beside the source"));
    app::grid(join_pages,
              {.row = 5, .column = 3, .column_span = 4, .pad_x = 10, .stick = Stick::left});
    add_button(
        frame, app::Texts::tr("Extract Tables (Single Page)"),
        app::Texts::tr("Saves the tables of the page number given (or of every page) as CSV beside "
                       "the source: name_tables.csv, with the page number before _tables"),
        "white", "dodger blue", 1, extractTable);
    add_button(frame, app::Texts::tr("Extract Tables (Multiple Pages)"),
               app::Texts::tr("Saves the tables of the page numbers given, one sheet each, as a "
                              "workbook beside the source: name, the page numbers, _tables.xlsx"),
               "white", "purple2", 3, extractMTable);
    add_button(frame, app::Texts::tr("Method 3-Extract Tables (Single / Multiple Pages)"),
               app::Texts::tr("Saves the tables of the page range given (or of every page), one "
                              "sheet each, as a workbook beside the source: name_tables.xlsx"),
               "black", "yellow3", 7, extract_tables_from_pdf);
}

// Puts the chosen file into the name field. An empty answer leaves the field empty and stops
// before the page count, as there is no file to read it from.
void openfilet() {
    const QString chosen = app::ask_pdf_file();
    exfilename->clear();
    exfilename->setText(chosen);
    if (chosen.isEmpty())
        return;
    app::show_page_count(expdfsize, app::read_page_count(chosen), totalpg);
}

void extractTable() {
    run_method(app::Texts::tr("Extract Tables"), extract_csv);
}

void extractMTable() {
    run_method(app::Texts::tr("Extract Tables"), extract_workbook);
}

// The one method that uses the range field, which takes the place of the page numbers when both
// are filled in.
void extract_tables_from_pdf() {
    run_method(app::Texts::tr("Extract Tables"), extract_pages_workbook);
}

} // namespace tables::extract_tables
