/*
 * Builds small widgets for the watermark tabs and fills a tab's fields from a chosen PDF. The
 * swatch is a text box without text: set_swatch_colour keeps the colour as a property and paints
 * it through the style sheet, and swatch_colour reads the property back, so a colour set by style
 * sheet alone would go unnoticed. Each widget made here has `frame` as its parent.
 */
#include "watermark/tab_widgets.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/named_colours.h"
#include "app/page_count.h"
#include "app/widgets.h"
#include "app_core/texts.h"
#include "watermark/stamped_copy.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <exception>

namespace watermark {

namespace {

const char* const swatch_property = "swatch_colour";

}

QTextEdit* make_colour_swatch(QWidget* frame) {
    auto* swatch = new QTextEdit(frame);
    const QFontMetrics metrics(swatch->font());
    // Five zeros wide and one line high, plus 8 pixels each way: a zero of 7 pixels gives 43.
    swatch->setFixedSize(metrics.horizontalAdvance(QLatin1Char('0')) * 5 + 8,
                         metrics.lineSpacing() + 8);
    swatch->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    swatch->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next widget; the swatch shows a colour and takes no typing, but keeps
    // its place in the keyboard order.
    swatch->setTabChangesFocus(true);
    // setReadOnly picks interaction flags of its own, so they are cleared after it; in the other
    // order the mouse could still select.
    swatch->setReadOnly(true);
    swatch->setTextInteractionFlags(Qt::NoTextInteraction);
    swatch->setFocusPolicy(Qt::StrongFocus);
    set_swatch_colour(swatch, "Grey");
    swatch->setAccessibleName(app::Texts::tr("Watermark Colour"));
    return swatch;
}

void set_swatch_colour(QTextEdit* swatch, const QString& colour) {
    swatch->setProperty(swatch_property, colour);
    swatch->setStyleSheet("QTextEdit { background-color: " + app::style_colour(colour) + "; }");
}

QString swatch_colour(const QTextEdit* swatch) {
    return swatch->property(swatch_property).toString();
}

QComboBox* make_orientation_box(QWidget* frame) {
    auto* box = new QComboBox(frame);
    box->setFont(app::bodyfont);
    box->addItems({app::Texts::tr("Portrait"), app::Texts::tr("Landscape"),
                   app::Texts::tr("Landscape Wide")});
    box->setEditable(false);
    box->setCurrentIndex(0);
    return box;
}

// Measured with the button's current font, so the font must be set first. It is a minimum, so a
// layout can still widen the button.
void set_width_in_chars(QPushButton* button, int width_chars) {
    const int width =
        QFontMetrics(button->font()).horizontalAdvance(QLatin1Char('0')) * width_chars;
    button->setMinimumWidth(width);
}

QPushButton* make_plain_button(QWidget* frame, const QString& text, const QFont& font,
                               int width_chars) {
    auto* button = new QPushButton(text, frame);
    button->setFont(font);
    set_width_in_chars(button, width_chars);
    return button;
}

// A cancelled dialog changes nothing. The page count is read before the count and range are
// touched, so a file that cannot be read leaves those as they were.
void open_source(QLineEdit* source, QLabel* count, QLineEdit* start, QLineEdit* end) {
    const QString chosen = app::ask_pdf_file();
    if (chosen.isEmpty())
        return;
    source->setText(chosen);
    try {
        const int page_count = app::read_page_count(source->text());
        app::show_page_count(count, page_count);
        start->clear();
        end->clear();
        start->setText("1");
        end->setText(QString::number(page_count));
    } catch (const std::exception& error) {
        app::show_error(box_title, app::Texts::tr("Could not read PDF: ") + description(error));
    }
}

} // namespace watermark
