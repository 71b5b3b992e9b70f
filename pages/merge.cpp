/*
 * Lets the user build an ordered list of files and hands it to the merge job. The list box is the
 * only store: its line texts are the paths, and its order is the merge order. build sets the
 * shared `mlistbox`, null before that, so it has to run before the other functions. Adding files
 * sorts the whole list, while the move buttons shift single lines afterwards.
 */
#include "pages/merge.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/outcome_display.h"
#include "app/select_file_button.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "pages/code_point_order.h"
#include "pages/merge_job.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace pages::merge {

using app::Stick;

namespace {

// A button in the toolkit's own look, `chars` characters of its font wide.
QPushButton* make_plain_button(QWidget* frame, const QString& text, int chars) {
    auto* button = new QPushButton(text, frame);
    // Measured in zeros of the button's own font plus 8 pixels: with zeros 7 pixels wide, 11
    // characters give 85. The width is fixed, so a longer translated text does not widen the
    // button.
    button->setFixedWidth(QFontMetrics(button->font()).horizontalAdvance(QLatin1Char('0')) * chars +
                          8);
    return button;
}

} // namespace

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, app::Texts::tr("MERGE PDF FILES"), app::headfont, "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 8, .pad_x = 10, .pad_y = 2, .stick = Stick::left});
    mlistbox = app::make_list_box(frame, app::smallfont, 100, 10);
    // Covers rows 4 to 9 and columns 0 to 7, so the buttons in column 8 stand beside it.
    app::grid(mlistbox, {.row = 4,
                         .column = 0,
                         .row_span = 6,
                         .column_span = 8,
                         .pad_x = 20,
                         .pad_y = 10,
                         .stick = Stick::left});
    app::grid(app::make_label(frame, app::Texts::tr("List of Files"), app::bodyfont),
              {.row = 3, .column = 0, .pad_x = 10, .stick = Stick::left});
    app::grid(app::make_select_file_button(frame, openfilem,
                                           app::Texts::tr("Add PDFs to the list of files")),
              {.row = 3, .column = 1});

    auto* upbutton = make_plain_button(frame, app::Texts::tr("Move Up"), 11);
    upbutton->setToolTip(app::Texts::tr("Moves the selected file one place up the list"));
    app::grid(upbutton, {.row = 5, .column = 8});
    app::connect_handler(upbutton, upItem);
    auto* downbutton = make_plain_button(frame, app::Texts::tr("Move Down"), 11);
    downbutton->setToolTip(app::Texts::tr("Moves the selected file one place down the list"));
    app::grid(downbutton, {.row = 6, .column = 8});
    app::connect_handler(downbutton, downItem);

    auto* clearbutton = new QPushButton(app::Texts::tr("Clear List"), frame);
    clearbutton->setFont(app::bodyfont);
    clearbutton->setToolTip(app::Texts::tr("Empties the list of files; no file is changed"));
    app::grid(clearbutton, {.row = 8, .column = 8, .pad_x = 10, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(clearbutton, clrmlist);
    auto* encbutton = app::make_button(frame, app::Texts::tr("Merge Files"), app::bodyfont, "white",
                                       "dodger blue");
    encbutton->setToolTip(app::Texts::tr("Joins the listed files, in the order shown, into "
                                         "MergedFile.pdf in the folder of the first listed file"));
    app::grid(encbutton, {.row = 8, .column = 9, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(encbutton, mergeFile);
}

namespace {

// The texts are used as paths unchanged, so a line must show the full path and nothing else.
QStringList listed_paths() {
    QStringList paths;
    for (int row = 0; row < mlistbox->count(); ++row)
        paths.append(mlistbox->item(row)->text());
    return paths;
}

// The row of the selected line, or -1 when no line is selected.
int selected_row() {
    const auto selected = mlistbox->selectedItems();
    return selected.isEmpty() ? -1 : mlistbox->row(selected.front());
}

// Takes the line at `from` out and inserts it again at `to`.
void move_line(int from, int to) {
    // takeItem gives up ownership of the line and insertItem hands it back to the list. `from`
    // must be an existing row, and `to` counts rows after the removal.
    QListWidgetItem* line = mlistbox->takeItem(from);
    mlistbox->insertItem(to, line);
}

} // namespace

// Files already listed stay, and a path chosen again is listed twice. Sorting covers old and new
// lines alike, so any order made with the move buttons is lost.
void openfilem() {
    for (const auto& path : app::ask_pdf_files())
        mlistbox->insertItem(0, path);
    QStringList paths = listed_paths();
    // The arguments are swapped to sort in descending order, because inserting each path at row 0
    // below reverses it: c, b, a ends up as a, b, c.
    std::sort(paths.begin(), paths.end(), [](const QString& left, const QString& right) {
        return code_point_less(right, left);
    });
    mlistbox->clear();
    for (const auto& path : paths)
        mlistbox->insertItem(0, path);
}

void upItem() {
    const int n = selected_row();
    // Covers both no selection (-1) and the top line (0).
    if (n <= 0)
        return;
    move_line(n - 1, n);
}

void downItem() {
    const int n = selected_row();
    if (n < 0 || n == mlistbox->count() - 1)
        return;
    move_line(n + 1, n);
}

void clrmlist() {
    mlistbox->clear();
}

void mergeFile() {
    // An empty list is passed on as it is, not stopped here. The lambda below refers to this
    // local, so it must not be called after mergeFile returns.
    const MergeInputs inputs{listed_paths(), {}};
    app::run_job(
        app::Texts::tr("Merge Files"),
        [&](const platform::Progress& progress) { return merge_listed_files(inputs, progress); },
        {{field::mlistbox, mlistbox}});
}

} // namespace pages::merge
