#pragma once

#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// Makers for the widget kinds the tabs' widget tables use. Colours are the toolkit names of
// named_colours.h; widths are in characters of the widget's font, as typed entries count them.
namespace app {

QLabel* make_label(QWidget* frame, const QString& text, const QFont& font,
                   const QString& text_colour = {});

// A single-line entry on a white background; `masked` hides what is typed (passwords).
QLineEdit* make_entry(QWidget* frame, const QFont& font, int width_chars, bool masked = false);

QPushButton* make_button(QWidget* frame, const QString& text, const QFont& font,
                         const QString& text_colour, const QString& background);

// Every button in `window` is pressed by Return and keypad Enter while it has the focus, as
// by Space.
void press_buttons_with_return(QWidget* window);

// A list box `lines` lines high, single selection, with scroll bars where its lines overflow.
QListWidget* make_list_box(QWidget* frame, const QFont& font, int width_chars, int lines);

// The page-count label: subheadfont, blue, showing `initial_text` until a file is read.
QLabel* make_page_count_label(QWidget* frame, const QString& initial_text);

// Keeps room for a five-digit count with `appended`, so that filling the label moves nothing.
void reserve_page_count_room(QLabel* label, const QString& appended = " Pages");

// Shows "12 Pages" (or "12 Total Pages" with the Extract Tables suffix).
void show_page_count(QLabel* label, int page_count, const QString& appended = " Pages");

} // namespace app
