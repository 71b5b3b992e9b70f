#include "pages/replace_pages.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/output_paths.h"
#include "app/select_file_button.h"
#include "app/whole_number.h"
#include "app/widgets.h"
#include "pages/focus_hook.h"
#include "pages/page_replacement.h"
#include "pages/replacement_mapping.h"
#include "platform/pdf_document.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <iostream>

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

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, "Replace Selected Pages from PDF", app::headfont, "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 4, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    label_at(frame, "Base File:", 3, 0, 10, 10);
    repfilename = entry_at(frame, app::smallfont, 80, 3, 1, 5);
    totalpages = app::make_page_count_label(frame, "");
    app::reserve_page_count_room(totalpages);
    app::grid(totalpages, {.row = 3, .column = 6});
    label_at(frame, "Replace Pages:", 4, 0, 10, 0);
    repl_start_page = entry_at(frame, app::textfont, 10, 4, 1);
    label_at(frame, "To:", 4, 2, 0, 0);
    repl_end_page = entry_at(frame, app::textfont, 10, 4, 3);
    label_at(frame, "Replace From File:", 5, 0, 10, 10);
    rep_from_filename = entry_at(frame, app::smallfont, 80, 5, 1, 6);
    totalfrompages = app::make_page_count_label(frame, "");
    app::reserve_page_count_room(totalfrompages);
    app::grid(totalfrompages, {.row = 5, .column = 6});
    label_at(frame, "From Pages:", 6, 0, 10, 0);
    repl_from_page = entry_at(frame, app::textfont, 10, 6, 1);
    label_at(frame, "To:", 6, 2, 0, 0);
    repl_to_page = entry_at(frame, app::textfont, 10, 6, 3);
    on_focus_in(repl_to_page, call_replace_end);
    app::grid(app::make_select_file_button(frame, openrepfile),
              {.row = 3, .column = 10, .pad_x = 10});
    app::grid(app::make_select_file_button(frame, openfromfile),
              {.row = 5, .column = 10, .pad_x = 10});
    auto* replacebutton = app::make_button(frame, "Replace", app::bodyfont, "white", "dodger blue");
    replacebutton->setMinimumWidth(QFontMetrics(app::bodyfont).horizontalAdvance(QLatin1Char('0')) *
                                   20);
    app::grid(replacebutton, {.row = 7, .column = 1, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(replacebutton, replacePages);
}

namespace {

// Shows the chosen path in `entry`, then the chosen file's page count in `label`.
// An unreadable choice (a cancelled dialog included) ends the opener here, unguarded.
void pick_into(QLineEdit* entry, QLabel* label) {
    entry->setText(app::ask_pdf_file());
    auto document = platform::pdf::Document::open(entry->text());
    app::show_page_count(label, document.page_count());
}

} // namespace

void openrepfile() {
    pick_into(repfilename, totalpages);
    itr = 1;
}

void openfromfile() {
    pick_into(rep_from_filename, totalfrompages);
}

void call_replace_end() {
    const auto start = app::to_whole_number(repl_start_page->text());
    if (!start)
        return;
    const auto end = app::to_whole_number(repl_end_page->text());
    if (!end)
        return;
    const auto from = app::to_whole_number(repl_from_page->text());
    if (!from)
        return;
    repl_to_page->setText(QString::number(filled_to_page(*start, *end, *from)));
}

namespace {

void write_copy_of_base(const QString& base) {
    try {
        write_untouched_copy(base, app::sibling_output_path(base, "_original.pdf"));
    } catch (const std::exception& error) {
        std::cout << "Error: " << error.what() << std::endl;
    }
}

QLineEdit* entry_of(ReplaceField field) {
    switch (field) {
    case ReplaceField::start:
        return repl_start_page;
    case ReplaceField::end:
        return repl_end_page;
    case ReplaceField::from:
        return repl_from_page;
    case ReplaceField::to:
        break;
    }
    return repl_to_page;
}

void empty_after_success() {
    itr = 0;
    for (auto* entry :
         {repl_start_page, repl_end_page, rep_from_filename, repl_from_page, repl_to_page})
        entry->clear();
    totalfrompages->clear();
    repl_start_page->setFocus();
}

} // namespace

void replacePages() {
    const QString base_path = repfilename->text();
    if (base_path.isEmpty() || rep_from_filename->text().isEmpty()) {
        app::show_error("Replace Pages", "File Error!! Please select a valid file");
        return;
    }
    if (itr == 1)
        write_copy_of_base(base_path);
    ReplaceNumbers numbers;
    numbers.start = app::whole_number(repl_start_page->text());
    numbers.end = app::whole_number(repl_end_page->text());
    auto base = platform::pdf::Document::open(base_path);
    const int base_count = base.page_count();
    auto replacement = platform::pdf::Document::open(rep_from_filename->text());
    const int replacement_count = replacement.page_count();
    numbers.from = app::whole_number(repl_from_page->text());
    numbers.to = app::whole_number(repl_to_page->text());
    if (const auto field = first_invalid_field(numbers, base_count, replacement_count)) {
        app::show_error("Page Error", "Invalid Page Number");
        entry_of(*field)->setFocus();
        return;
    }
    apply_replacement(base, replacement,
                      replacement_mapping(numbers, base_count, replacement_count));
    write_in_place(base, base_path);
    app::show_info("Replace Pages",
                   "Success!! Selected Page(s) Replace. File saved as:" + base_path);
    empty_after_success();
}

} // namespace pages::replace_pages
