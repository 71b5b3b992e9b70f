/*
 * Lays out the form for deleting pages and ties it to its job. The entries are kept in
 * namespace-wide pointers that are null until build has run, so build has to come before openfile
 * or delPages. delPages copies the texts as typed into DeleteInputs; checking and converting them
 * is left to delete_pages, whose outcome refers to the entries by name.
 */
#include "pages/delete_pages.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/outcome_display.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "pages/delete_pages_job.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pages::delete_pages {

using app::Stick;

namespace {

// Takes up two grid columns, the label in `column` and the entry in the next, so a second pair in
// the same row has to start at column + 2 or later.
QLineEdit* labelled_entry(QWidget* frame, const QString& label, int row, int column, int width,
                          int entry_span = 1) {
    app::grid(app::make_label(frame, label, app::bodyfont),
              {.row = row, .column = column, .pad_x = 20, .pad_y = 10, .stick = Stick::left});
    auto* entry = app::make_entry(frame, app::textfont, width);
    app::grid(entry,
              {.row = row, .column = column + 1, .column_span = entry_span, .stick = Stick::left});
    return entry;
}

} // namespace

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, app::Texts::tr("Delete Selected Pages from PDF"), app::headfont,
                        "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 6, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    // The entry spans columns 1 to 6, which leaves column 7 of this row for the file button.
    dsfilename = labelled_entry(frame, app::Texts::tr("Source Filename:"), 3, 0, 80, 6);
    set1startpage = labelled_entry(frame, app::Texts::tr("(Set1) From Page:"), 4, 0, 12);
    set1endpage = labelled_entry(frame, app::Texts::tr("(Set1) To Page:"), 4, 2, 12);
    set2startpage = labelled_entry(frame, app::Texts::tr("(Set2) From Page:"), 5, 0, 12);
    set2endpage = labelled_entry(frame, app::Texts::tr("(Set2) To Page:"), 5, 2, 12);
    set3startpage = labelled_entry(frame, app::Texts::tr("(Set3) From Page:"), 6, 0, 12);
    set3endpage = labelled_entry(frame, app::Texts::tr("(Set3) To Page:"), 6, 2, 12);
    app::grid(app::make_select_file_button(frame, openfile,
                                           app::Texts::tr("Choose the PDF to delete pages from")),
              {.row = 3, .column = 7, .pad_x = 10});
    auto* delbutton = app::make_button(frame, app::Texts::tr("Delete Page(s)"), app::bodyfont,
                                       "white", "dodger blue");
    delbutton->setToolTip(app::Texts::tr("Saves a copy without the pages of the sets beside the "
                                         "source as name_Updated.pdf; the source is not changed"));
    app::grid(delbutton, {.row = 7, .column = 1, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(delbutton, delPages);
}

void openfile() {
    dsfilename->setText(app::ask_pdf_file());
}

void delPages() {
    // The values are matched by position with the members of DeleteInputs. All are QStrings, so a
    // swapped pair would still compile and delete the wrong pages. The empty last one lets the job
    // choose the output path.
    const DeleteInputs inputs{
        dsfilename->text(),  set1startpage->text(), set1endpage->text(), set2startpage->text(),
        set2endpage->text(), set3startpage->text(), set3endpage->text(), {}};
    // The lambda refers to the local `inputs`, so it may only be called before delPages returns.
    // The list pairs each name the job can use with its widget; a new entry in the job's `field`
    // names needs a pair here too.
    app::run_job(app::Texts::tr("Delete Page(s)"),
                 [&](const platform::Progress& progress) { return delete_pages(inputs, progress); },
                 {{field::dsfilename, dsfilename},
                  {field::set1startpage, set1startpage},
                  {field::set1endpage, set1endpage},
                  {field::set2startpage, set2startpage},
                  {field::set2endpage, set2endpage},
                  {field::set3startpage, set3startpage},
                  {field::set3endpage, set3endpage}});
}

} // namespace pages::delete_pages
