/*
 * Lays out the tab for a single text and runs its job. build() fills the header's widget pointers
 * and has to come before the handlers, which read them. Choosing a file sets the source, the page
 * count and the range; the colour choice changes only the swatch, which thereby stores the stamp
 * colour. The Add Watermark button copies these values into WatermarkInputs, and the job's outcome
 * gets back to the entries through the names listed beside them.
 */
#include "watermark/watermark_pages.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/outcome_display.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "watermark/tab_widgets.h"
#include "watermark/watermark_pages_job.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace watermark::watermark_pages {

using app::Stick;

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, app::Texts::tr("Watermark Pages in PDF Document"), app::headfont,
                        "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 5, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    app::grid(app::make_label(frame, app::Texts::tr("Base File:"), app::bodyfont),
              {.row = 3, .column = 0, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    wrepfilename = app::make_entry(frame, app::smallfont, 80);
    // Ends at column 5, so the icon in column 6 and the page count in column 7 have cells of their
    // own, and no keep_clear call is needed as on the tab for several texts.
    app::grid(wrepfilename, {.row = 3, .column = 1, .column_span = 5, .stick = Stick::left});
    wtotalpages = app::make_page_count_label(frame, app::Texts::tr("#pages"));
    app::grid(wtotalpages, {.row = 3, .column = 7});
    app::grid(app::make_select_file_button(frame, openwaterfile,
                                           app::Texts::tr("Choose the PDF to watermark")),
              {.row = 3, .column = 6, .pad_x = 5, .pad_y = 5});

    app::grid(app::make_label(frame, app::Texts::tr("Watermark Pages:"), app::bodyfont),
              {.row = 4, .column = 0, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    // Both ends of the range stay text here and go to the job as typed.
    water_start_page = app::make_entry(frame, app::textfont, 10);
    app::grid(water_start_page, {.row = 4, .column = 1, .stick = Stick::left});
    app::grid(app::make_label(frame, app::Texts::tr("To:"), app::bodyfont),
              {.row = 4, .column = 2, .stick = Stick::left});
    water_end_page = app::make_entry(frame, app::textfont, 10);
    app::grid(water_end_page, {.row = 4, .column = 3, .stick = Stick::left});

    app::grid(app::make_label(frame, app::Texts::tr("Page Orientation"), app::bodyfont),
              {.row = 5, .column = 0, .stick = Stick::left});
    wpage_orientation = make_orientation_box(frame);
    // The box has column 1 to itself, and the swatch follows in column 2.
    app::grid(wpage_orientation, {.row = 5, .column = 1, .pad_y = 10, .stick = Stick::left});
    colorbox = make_colour_swatch(frame);
    app::grid(colorbox, {.row = 5, .column = 2, .stick = Stick::right});
    // A default QFont stands for the application's own font, unlike the body font of the labels.
    auto* color_button = make_plain_button(frame, app::Texts::tr("Select Color"), QFont());
    color_button->setToolTip(app::Texts::tr("Choose the colour of the watermark text"));
    app::grid(color_button, {.row = 5, .column = 3});
    app::connect_handler(color_button, set_text_color);

    app::grid(app::make_label(frame, app::Texts::tr("Watermark Text"), app::bodyfont),
              {.row = 6, .column = 0, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    water_single_text = app::make_entry(frame, app::textfont, 40);
    app::grid(water_single_text, {.row = 6, .column = 1, .column_span = 8, .stick = Stick::left});

    auto* watermarkbutton = app::make_button(frame, app::Texts::tr("Add Watermark"), app::bodyfont,
                                             "white", "dodger blue");
    set_width_in_chars(watermarkbutton, 20);
    // The file and folder names in this text repeat those built in watermark_pages, so a change
    // there has to be made here too.
    watermarkbutton->setToolTip(
        app::Texts::tr("Stamps the text across the pages and saves the copy as name_watermark.pdf "
                       "in Glorvane in your documents folder"));
    app::grid(watermarkbutton,
              {.row = 7, .column = 1, .column_span = 8, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(watermarkbutton, watermarkPages);
}

// Hands over the four widgets to be filled; the watermark text is not among them and stays as
// typed.
void openwaterfile() {
    open_source(wrepfilename, wtotalpages, water_start_page, water_end_page);
}

void set_text_color() {
    const QString chosen = app::ask_colour();
    // An empty string is the answer when no colour was picked; the swatch then keeps its colour.
    if (!chosen.isEmpty())
        set_swatch_colour(colorbox, chosen);
}

void watermarkPages() {
    // Given by position, with the text straight after the source, unlike StampInputs of the other
    // tab, where the range comes second. The empty last value leaves the output path to the job.
    const WatermarkInputs inputs{wrepfilename->text(),     water_single_text->text(),
                                 water_start_page->text(), water_end_page->text(),
                                 swatch_colour(colorbox),  {}};
    // The job reads `inputs` by reference, so it depends on this function's locals still being
    // there. The names cover the four entries the job empties on success; the page count label and
    // the swatch are not listed and keep what they show.
    app::run_job(
        app::Texts::tr("Add Watermark"),
        [&](const platform::Progress& progress) { return watermark_pages(inputs, progress); },
        {{field::wrepfilename, wrepfilename},
         {field::water_start_page, water_start_page},
         {field::water_end_page, water_end_page},
         {field::water_single_text, water_single_text}});
}

} // namespace watermark::watermark_pages
