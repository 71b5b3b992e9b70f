/*
 * Builds the tab for making a smaller PDF and starts its job. build creates the widgets and stores
 * them in the header's pointers, which openfiler and reducePDF then use, so it has to run before
 * either. openfiler fills in the source and its size; reducePDF gathers the inputs into plain
 * values and hands the job to app::run_job, together with the widgets that the job's outcome may
 * name.
 */
#include "split/reduce_size.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/outcome_display.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "split/reduce_size_job.h"
#include "split/size_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace split::reduce_size {

using app::Stick;

namespace {

// The choices in the order the box lists them.
struct ImageChoice {
    const char* text;
    ImagePreset preset;
};
// A row's position is also its index in the box, which reducePDF uses to find the preset, so the
// box must be filled from this array in this order. The texts are only marked for translation
// here, which keeps the array constexpr.
constexpr ImageChoice image_choices[] = {
    {QT_TRANSLATE_NOOP("Glorvane", "Keep images as they are"), ImagePreset::lossless},
    {QT_TRANSLATE_NOOP("Glorvane", "Smaller images for print (300 ppi)"), ImagePreset::print},
    {QT_TRANSLATE_NOOP("Glorvane", "Smallest images for email (150 ppi)"), ImagePreset::email},
};

QComboBox* make_image_choice(QWidget* frame) {
    auto* box = new QComboBox(frame);
    box->setFont(app::bodyfont);
    // The texts are translated now, when the box is made, and not when the array is defined.
    for (const auto& choice : image_choices)
        box->addItem(app::Texts::tr(choice.text));
    box->setEditable(false);
    // The first row is the lossless one, so pictures lose nothing unless the user picks another.
    box->setCurrentIndex(0);
    box->setAccessibleName(app::Texts::tr("Images"));
    box->setToolTip(app::Texts::tr(
        "What Reduce Size does with the pictures: kept as they are, or brought down to the "
        "resolution they are printed at (300 ppi) or read on a screen at (150 ppi); text, links, "
        "forms and the rest of the document stay as they are"));
    return box;
}

} // namespace

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, app::Texts::tr("Reduce File Size"), app::headfont, "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 6, .pad_x = 5, .pad_y = 2, .stick = Stick::left});
    app::grid(app::make_label(frame, app::Texts::tr("Source Filename:"), app::bodyfont),
              {.row = 3, .column = 0, .pad_x = 20, .pad_y = 10, .stick = Stick::left});
    rfilename = app::make_entry(frame, app::smallfont, 90);
    app::grid(rfilename, {.row = 3, .column = 1, .column_span = 6, .stick = Stick::left});
    app::grid(app::make_select_file_button(frame, openfiler,
                                           app::Texts::tr("Choose the PDF to make smaller")),
              {.row = 3, .column = 7, .pad_x = 10});
    pdfsize = app::make_label(frame, app::Texts::tr(""), app::subheadfont, "blue");
    app::grid(pdfsize, {.row = 3, .column = 9});

    auto* reducebutton = app::make_button(frame, app::Texts::tr("Reduce Size"), app::bodyfont,
                                          "white", "dodger blue");
    reducebutton->setToolTip(app::Texts::tr(
        "Saves a smaller copy beside the source as name_reduced.pdf; the source is not changed"));
    app::grid(reducebutton, {.row = 4, .column = 1, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(reducebutton, reducePDF);
    rimages = make_image_choice(frame);
    app::grid(rimages, {.row = 4, .column = 2, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    rpdfsize = app::make_label(frame, app::Texts::tr(""), app::subheadfont, "blue");
    app::grid(rpdfsize, {.row = 6, .column = 2});
}

// The size shown is that of the file chosen here; build connects nothing to the entry that would
// update it when a path is typed.
void openfiler() {
    const QString chosen = app::ask_pdf_file();
    rfilename->clear();
    rfilename->setText(chosen);
    pdfsize->setText(megabytes_text(file_length(chosen)));
}

// The empty output makes the job write beside the source. A box with no selection gives index -1,
// which is raised to 0 and so means the lossless preset.
void reducePDF() {
    const ReduceInputs inputs{
        rfilename->text(), {}, image_choices[std::max(0, rimages->currentIndex())].preset};
    // The job refers to the local `inputs`, so it must not run after this function has returned.
    // The map ties the names the job uses to the widgets, which keeps the job itself free of them.
    app::run_job(
        app::Texts::tr("Reduce Size"),
        [&](const platform::Progress& progress) { return reduce_size(inputs, progress); },
        {{field::rfilename, rfilename}, {field::pdfsize, pdfsize}, {field::rpdfsize, rpdfsize}});
}

} // namespace split::reduce_size
