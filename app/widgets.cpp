/*
 * Builds the tabs' labels, entries, buttons and list boxes with their fonts, colours and sizes.
 * Widths in characters become pixels through text_width, and colour names reach the style sheets
 * through style_colour. The given frame becomes each widget's parent and so owns it.
 */
#include "app/widgets.h"

#include "app/fonts.h"
#include "app/named_colours.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace app {

namespace {

// Measured by the digit 0: at 9 pixels a digit, 20 characters give 180 pixels, and make_entry adds
// 8 for 188. In a proportional font, wider letters fit fewer.
int text_width(const QFont& font, int chars) {
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) * chars;
}

} // namespace

QLabel* make_label(QWidget* frame, const QString& text, const QFont& font,
                   const QString& text_colour) {
    auto* label = new QLabel(text, frame);
    label->setFont(font);
    // Without a colour no style sheet is set, and the label keeps its inherited colour.
    if (!text_colour.isEmpty())
        label->setStyleSheet("color: " + style_colour(text_colour) + ";");
    return label;
}

QLineEdit* make_entry(QWidget* frame, const QFont& font, int width_chars, bool masked) {
    auto* entry = new QLineEdit(frame);
    entry->setFont(font);
    entry->setFixedWidth(text_width(font, width_chars) + 8);
    entry->setStyleSheet("background-color: " + style_colour("white") + ";");
    if (masked)
        entry->setEchoMode(QLineEdit::Password);
    return entry;
}

// Border and padding add up to the same in both states, 1 + 4 and 2 + 3 down, 1 + 10 and 2 + 9
// across, so the text stays put when the focus comes or goes.
QPushButton* make_button(QWidget* frame, const QString& text, const QFont& font,
                         const QString& text_colour, const QString& background) {
    auto* button = new QPushButton(text, frame);
    button->setFont(font);
    // The focused button wears a border in its text colour, which stands out on its background.
    button->setStyleSheet(QString("QPushButton { color: %1; background-color: %2; "
                                  "border: 1px solid %2; padding: 4px 10px; }"
                                  "QPushButton:focus { border: 2px solid %1; padding: 3px 9px; }")
                              .arg(style_colour(text_colour), style_colour(background)));
    return button;
}

QListWidget* make_list_box(QWidget* frame, const QFont& font, int width_chars, int lines) {
    auto* list = new QListWidget(frame);
    list->setFont(font);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A scroll bar shows that there are more lines, or longer ones, than the box shows.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFixedSize(text_width(font, width_chars) + 8,
                       QFontMetrics(font).lineSpacing() * lines + 8);
    return list;
}

// Reaches nested buttons too, but only those that exist at the call, so call it once the window is
// built.
void press_buttons_with_return(QWidget* window) {
    for (auto* button : window->findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

QLabel* make_page_count_label(QWidget* frame, const QString& initial_text) {
    return make_label(frame, initial_text, subheadfont, "blue");
}

void reserve_page_count_room(QLabel* label, const QString& appended) {
    // Measures with the label's current font, so set the font first. It is a minimum: a longer
    // count can still widen the label.
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance("00000" + appended));
}

void show_page_count(QLabel* label, int page_count, const QString& appended) {
    label->setText(QString::number(page_count) + appended);
}

} // namespace app
