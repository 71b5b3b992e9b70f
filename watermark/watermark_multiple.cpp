/*
 * Lays out the tab and ties its controls to the handlers. build() has to run before any handler,
 * since they reach the widgets through the header's pointers, which are null until it sets them. A
 * stamping handler copies the widgets' contents into plain values and passes run_job a job working
 * on those values. The job touches no widget; it names them in its outcome, and the table from
 * named_widgets() says which widget each name stands for.
 */
#include "watermark/watermark_multiple.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/outcome_display.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "watermark/tab_widgets.h"
#include "watermark/watermark_multiple_job.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace watermark::watermark_multiple {

using app::Stick;

namespace {

// The values go in by position and are all strings, so a swapped pair would still compile: keep
// the order of StampInputs. The empty last one is the output folder, which makes the job use the
// user's own. Nothing is trimmed here; the job does that where it needs it.
StampInputs stamp_inputs() {
    return {wrepmfilename->text(),    water_start_mpage->text(), water_end_mpage->text(),
            swatch_colour(colorboxM), pass_text->text(),         {}};
}

// Holds the list, whose lines the job colours, and the four entries it empties after a full run. A
// widget newly named in an outcome needs its pair here. The password and the swatch are not among
// them, so they keep their contents for the next run.
app::NamedWidgets named_widgets() {
    return {{field::watermark_list, watermark_list},
            {field::wrepmfilename, wrepmfilename},
            {field::water_start_mpage, water_start_mpage},
            {field::water_end_mpage, water_end_mpage},
            {field::water_text, water_text}};
}

// Returns the Select File icon, which has to clear the source entry.
QWidget* build_source_rows(QWidget* frame) {
    app::grid(app::make_label(frame, app::Texts::tr("Base File:"), app::bodyfont),
              {.row = 3, .column = 0, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    wrepmfilename = app::make_entry(frame, app::smallfont, 80);
    // The entry spans columns 1 to 5, and the Select File icon (column 3) and the page count
    // (column 4) lie in the same cells. build() passes the entry and the icon to keep_clear for
    // this reason.
    app::grid(wrepmfilename, {.row = 3, .column = 1, .column_span = 5, .stick = Stick::left});
    mtotalpages = app::make_page_count_label(frame, app::Texts::tr("#Pages"));
    app::grid(mtotalpages, {.row = 3, .column = 4});
    watermark_list = app::make_list_box(frame, app::subheadfont, 30, 10);
    watermark_list->setAccessibleName(app::Texts::tr("Watermark Texts"));
    // Rows 3 to 10 of column 7 are the list's, and Clear List sits in row 8 of that column; hence
    // the keep_below call in build().
    app::grid(watermark_list, {.row = 3, .column = 7, .row_span = 8});
    auto* select_file = app::make_select_file_button(frame, openwaterfile,
                                                     app::Texts::tr("Choose the PDF to watermark"));
    app::grid(select_file, {.row = 3, .column = 3, .pad_x = 2, .pad_y = 10, .stick = Stick::right});

    app::grid(app::make_label(frame, app::Texts::tr("Watermark Pages:"), app::bodyfont),
              {.row = 4, .column = 0, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    water_start_mpage = app::make_entry(frame, app::textfont, 10);
    app::grid(water_start_mpage, {.row = 4, .column = 1, .stick = Stick::left});
    app::grid(app::make_label(frame, app::Texts::tr("To:"), app::bodyfont),
              {.row = 4, .column = 2, .stick = Stick::left});
    water_end_mpage = app::make_entry(frame, app::textfont, 10);
    app::grid(water_end_mpage, {.row = 4, .column = 3, .stick = Stick::left});
    return select_file;
}

void build_stamp_rows(QWidget* frame) {
    app::grid(app::make_label(frame, app::Texts::tr("Page Orientation:"), app::bodyfont),
              {.row = 5, .column = 0, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    wpage_orientation = make_orientation_box(frame);
    // Spans columns 1 and 2, sharing column 2 with the swatch: the box holds to the left edge and
    // the swatch to the right.
    app::grid(wpage_orientation, {.row = 5, .column = 1, .column_span = 2, .stick = Stick::left});
    colorboxM = make_colour_swatch(frame);
    app::grid(colorboxM, {.row = 5, .column = 2, .stick = Stick::right});
    auto* color_buttonM = make_plain_button(frame, app::Texts::tr("Select Color"), QFont());
    color_buttonM->setToolTip(app::Texts::tr("Choose the colour of the watermark text"));
    app::grid(color_buttonM, {.row = 5, .column = 3, .pad_x = 10, .stick = Stick::left});
    app::connect_handler(color_buttonM, set_text_colorM);

    app::grid(app::make_label(frame, app::Texts::tr("Watermark Text:"), app::bodyfont),
              {.row = 6, .column = 0, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    water_text = app::make_entry(frame, app::textfont, 40);
    app::grid(water_text, {.row = 6, .column = 1, .column_span = 2, .stick = Stick::left});
    // Enter is what puts a text on the list. The entry is also the connection's context object, so
    // the connection ends when the entry is destroyed.
    QObject::connect(water_text, &QLineEdit::returnPressed, water_text,
                     [] { app::run_handler(add_inlist); });
    app::grid(app::make_label(frame, app::Texts::tr("Add Text and Press Enter"), app::bodyfont),
              {.row = 6, .column = 3, .pad_y = 10, .stick = Stick::left});
}

// The widgets that have to clear others: "(if required)" the password entry, Clear List the list.
struct ProtectRows {
    QWidget* if_required;
    QWidget* clear_list;
};

ProtectRows build_protect_rows(QWidget* frame) {
    app::grid(app::make_label(frame, app::Texts::tr("Password:"), app::bodyfont),
              {.row = 7, .column = 0, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    pass_text = app::make_entry(frame, app::textfont, 25, true);
    // Spans columns 1 to 8, so the "(if required)" label in column 2 falls within it and has to be
    // kept clear of it.
    app::grid(pass_text, {.row = 7, .column = 1, .column_span = 8, .stick = Stick::left});
    auto* if_required =
        app::make_label(frame, app::Texts::tr("(if required)"), app::bodyfont, "red");
    app::grid(if_required, {.row = 7, .column = 2, .stick = Stick::left});

    auto* watermarkbutton =
        app::make_button(frame, app::Texts::tr("Add Multiple Watermark and Protect"), app::bodyfont,
                         "white", "dodger blue");
    set_width_in_chars(watermarkbutton, 40);
    watermarkbutton->setToolTip(
        app::Texts::tr("Saves one stamped copy per listed text, protected with the password when "
                       "one is given, as name-text.pdf in Glorvane in your documents folder"));
    // This span takes in column 7, where Clear List stands in the same row; the left alignment
    // puts the two at different ends.
    app::grid(watermarkbutton,
              {.row = 8, .column = 1, .column_span = 8, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(watermarkbutton, watermarkmultiplePages);
    auto* wclearbutton = make_plain_button(frame, app::Texts::tr("Clear List"), app::bodyfont);
    wclearbutton->setToolTip(app::Texts::tr("Empties the list of watermark texts"));
    app::grid(wclearbutton, {.row = 8, .column = 7, .pad_y = 5, .stick = Stick::left});
    app::connect_handler(wclearbutton, wclrlist);
    return {if_required, wclearbutton};
}

} // namespace

void build(QWidget* frame) {
    app::grid(
        app::make_label(
            frame,
            app::Texts::tr("Watermark Pages in Multiple PDF Documents and Protect with Password"),
            app::headfont, "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 6, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    QWidget* select_file = build_source_rows(frame);
    build_stamp_rows(frame);
    const ProtectRows protect_rows = build_protect_rows(frame);
    // These calls take pairs of finished widgets from different rows, so they come after all the
    // rows are built.
    app::keep_clear(pass_text, protect_rows.if_required);
    app::keep_clear(wrepmfilename, select_file);
    app::keep_below(watermark_list, protect_rows.clear_list);
}

// Replaces the page range along with the source, but leaves the list of texts alone, so the same
// texts can be stamped on another file.
void openwaterfile() {
    open_source(wrepmfilename, mtotalpages, water_start_mpage, water_end_mpage);
}

void add_inlist() {
    const QString text = water_text->text();
    // Only an empty text is turned away: one made of spaces, or one already listed, is added as
    // typed.
    if (text.isEmpty())
        return;
    watermark_list->addItem(text);
    water_text->clear();
}

void set_text_colorM() {
    const QString chosen = app::ask_colour();
    // An empty answer means no colour was chosen, and the swatch keeps its present one.
    if (!chosen.isEmpty())
        set_swatch_colour(colorboxM, chosen);
}

void wclrlist() {
    watermark_list->clear();
}

void watermarkmultiplePages() {
    const StampInputs inputs = stamp_inputs();
    QStringList texts;
    // The texts are taken in row order because the job uses a text's index as the number of the
    // line it colours green or red.
    for (int i = 0; i < watermark_list->count(); ++i)
        texts.append(watermark_list->item(i)->text());
    // The lambda refers to this function's locals, so it is valid only until the function returns.
    // The job's continuation after a refusal makes its own copies for that reason.
    app::run_job(
        app::Texts::tr("Add Multiple Watermark and Protect"),
        [&](const platform::Progress& progress) {
            return watermark_texts(inputs, texts, progress);
        },
        named_widgets());
}

// `filenumber` is the row counted from 0 and only chooses the line to colour; the text stamped is
// `wmark`, whatever that row holds. Unlike the full run, this job empties no entry.
void watermarkPages(const QString& wmark, int filenumber) {
    const StampInputs inputs = stamp_inputs();
    app::run_job(
        app::Texts::tr("Add Multiple Watermark and Protect"),
        [&](const platform::Progress& progress) {
            return watermark_text(inputs, wmark, filenumber, progress);
        },
        named_widgets());
}

} // namespace watermark::watermark_multiple
