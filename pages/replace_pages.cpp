/*
 * Builds the form for replacing pages and connects it to the job. build stores the widgets in the
 * header's shared pointers, so it has to run before the handlers, which read and write through
 * them. The pickers fill in a path and its page count; replacePages gathers the entries, runs the
 * job and ties the job's field names to the live widgets. The set of copied bases outlives each
 * run, so that a later replace of the same base does not ask for another copy.
 */
#include "pages/replace_pages.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/outcome_display.h"
#include "app/page_count.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "pages/focus_hook.h"
#include "pages/replace_pages_job.h"
#include "pages/replacement_mapping.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pages::replace_pages {

using app::Stick;

namespace {

void label_at(QWidget* frame, const QString& text, int row, int column, int pad_x, int pad_y) {
    app::grid(app::make_label(frame, text, app::bodyfont),
              {.row = row, .column = column, .pad_x = pad_x, .pad_y = pad_y, .stick = Stick::left});
}

QLineEdit* entry_at(QWidget* frame, const QFont& font, int width, int row, int column,
                    int span = 1) {
    auto* entry = app::make_entry(frame, font, width);
    app::grid(entry, {.row = row, .column = column, .column_span = span, .stick = Stick::left});
    return entry;
}

} // namespace

// Each call overwrites the shared pointers, so the handlers act on the widgets of the latest
// build.
void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, app::Texts::tr("Replace Selected Pages from PDF"), app::headfont,
                        "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 4, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    label_at(frame, app::Texts::tr("Base File:"), 3, 0, 10, 10);
    // Spans columns 1 to 5, which leaves column 6 of this row to the page count.
    repfilename = entry_at(frame, app::smallfont, 80, 3, 1, 5);
    totalpages = app::make_page_count_label(frame, "");
    app::reserve_page_count_room(totalpages);
    app::grid(totalpages, {.row = 3, .column = 6});
    // Row 4 takes the range to replace in the base and row 6 the range to take from the other
    // file, each with its first page in column 1 and its last in column 3.
    label_at(frame, app::Texts::tr("Replace Pages:"), 4, 0, 10, 0);
    repl_start_page = entry_at(frame, app::textfont, 10, 4, 1);
    label_at(frame, app::Texts::tr("To:"), 4, 2, 0, 0);
    repl_end_page = entry_at(frame, app::textfont, 10, 4, 3);
    label_at(frame, app::Texts::tr("Replace From File:"), 5, 0, 10, 10);
    rep_from_filename = entry_at(frame, app::smallfont, 80, 5, 1, 6);
    totalfrompages = app::make_page_count_label(frame, "");
    app::reserve_page_count_room(totalfrompages);
    app::grid(totalfrompages, {.row = 5, .column = 6});
    label_at(frame, app::Texts::tr("From Pages:"), 6, 0, 10, 0);
    repl_from_page = entry_at(frame, app::textfont, 10, 6, 1);
    label_at(frame, app::Texts::tr("To:"), 6, 2, 0, 0);
    repl_to_page = entry_at(frame, app::textfont, 10, 6, 3);
    // The last entry is worked out when focus reaches it, because by then the three entries it
    // depends on can already be typed.
    on_focus_in(repl_to_page, call_replace_end);
    app::grid(
        app::make_select_file_button(
            frame, openrepfile, app::Texts::tr("Choose the base file whose pages are replaced")),
        {.row = 3, .column = 10, .pad_x = 10});
    app::grid(app::make_select_file_button(
                  frame, openfromfile, app::Texts::tr("Choose the file the new pages come from")),
              {.row = 5, .column = 10, .pad_x = 10});
    auto* replacebutton =
        app::make_button(frame, app::Texts::tr("Replace"), app::bodyfont, "white", "dodger blue");
    // Twenty digit widths of the button's own font, so the minimum width follows the font size.
    replacebutton->setMinimumWidth(QFontMetrics(app::bodyfont).horizontalAdvance(QLatin1Char('0')) *
                                   20);
    replacebutton->setToolTip(
        app::Texts::tr("Replaces the pages of the base file in place; before its first replace the "
                       "untouched base file is saved beside it as name_original.pdf"));
    app::grid(replacebutton, {.row = 7, .column = 1, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(replacebutton, replacePages);
}

namespace {

// Shows the chosen path in `entry`, then the chosen file's page count in `label`.
// An unreadable choice (a cancelled dialog included) ends the opener here, unguarded.
void pick_into(QLineEdit* entry, QLabel* label) {
    // The entry is set first and then read back, so when the count cannot be read the new path
    // already shows and the label is left as it was.
    entry->setText(app::ask_pdf_file());
    app::show_page_count(label, app::read_page_count(entry->text()));
}

} // namespace

void openrepfile() {
    pick_into(repfilename, totalpages);
}

void openfromfile() {
    pick_into(rep_from_filename, totalfrompages);
}

void call_replace_end() {
    // Without a suggested value the entry keeps what it holds; with one, its text is overwritten.
    if (const auto to =
            filled_to_text(repl_start_page->text(), repl_end_page->text(), repl_from_page->text()))
        repl_to_page->setText(*to);
}

// canonicalFilePath gives an empty string for a file that does not exist, which would make all
// missing paths share one identity. The absolute path keeps them apart.
QString base_identity(const QString& path) {
    const QFileInfo file(path);
    return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

void replacePages() {
    // Taken once, before the job starts, so the lookup below and the insert after the run use the
    // same key.
    const QString base = base_identity(repfilename->text());
    // The values are matched by position, and swapping two of the strings would still compile, so
    // keep this order in step with ReplaceInputs. The last value asks for a copy only while the
    // base is not yet in the set.
    const ReplaceInputs inputs{repfilename->text(),         rep_from_filename->text(),
                               repl_start_page->text(),     repl_end_page->text(),
                               repl_from_page->text(),      repl_to_page->text(),
                               !bases_copied.contains(base)};
    // The lambdas capture inputs and base by reference, so they are valid only until this function
    // returns. The list pairs every field the job clears or focuses with its widget; a field newly
    // named there needs a pair here. The base path is absent because the job leaves it alone.
    app::run_job(
        app::Texts::tr("Replace"),
        [&](const platform::Progress& progress) { return replace_pages(inputs, progress); },
        {{field::repl_start_page, repl_start_page},
         {field::repl_end_page, repl_end_page},
         {field::rep_from_filename, rep_from_filename},
         {field::totalfrompages, totalfrompages},
         {field::repl_from_page, repl_from_page},
         {field::repl_to_page, repl_to_page}},
        // Until a replace succeeds the base is untouched, and a new copy of it does no harm.
        [&](const app::JobOutcome& outcome) {
            // A refused or failed run leaves the base out of the set, so the next attempt asks for
            // a copy again.
            if (outcome.completed && inputs.keep_untouched_copy)
                bases_copied.insert(base);
        });
}

} // namespace pages::replace_pages
