#pragma once

#include <QString>

class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

// Widgets the two watermark tabs have alike.
namespace watermark {

// The colour swatch: a one-line text box, 5 characters wide, whose background colour string
// ("Grey" at start, "#rrggbb" after a pick) is the stamp colour. Typed text has no effect.
QTextEdit* make_colour_swatch(QWidget* frame);
void set_swatch_colour(QTextEdit* swatch, const QString& colour);
QString swatch_colour(const QTextEdit* swatch);

// Asks for a PDF and shows it in `source`, its page count in `count` and its whole range in
// `start` and `end`. A cancelled dialog changes nothing; a file that cannot be read gets the
// tabs' box after its name was shown.
void open_source(QLineEdit* source, QLabel* count, QLineEdit* start, QLineEdit* end);

// The read-only page-orientation box, showing "Portrait"; nothing reads it.
QComboBox* make_orientation_box(QWidget* frame);

// A button in the toolkit's default colours, `width_chars` characters wide at the least.
QPushButton* make_plain_button(QWidget* frame, const QString& text, const QFont& font,
                               int width_chars = 0);

// Sets a button's width to at least `width_chars` characters of its font.
void set_width_in_chars(QPushButton* button, int width_chars);

} // namespace watermark
