/*
 * Names a frame's input widgets by geometry: the frame is laid out first, then each unnamed field
 * claims the nearest free label before it, and a list with none claims one above. Names that came
 * out equal are then prefixed with the first label of their row. Icon buttons come last, because
 * they borrow the names the fields have by then. Run it once per frame: a second run would append
 * to the button names again.
 */
#include "app/accessible_names.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

namespace app {

namespace {

bool is_field(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

bool is_select_file_button(const QWidget* widget) {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    return button && button->text().isEmpty() && !button->icon().isNull();
}

QString name_in(const QLabel* label) {
    QString text = label->text().trimmed();
    // One trailing colon goes, then any space before it: "To :" becomes "To".
    if (text.endsWith(':'))
        text.chop(1);
    return text.trimmed();
}

// Not symmetric: the centre of `b` must lie within the height of `a`. A label at y 0 to 19 is not
// on the row of a list at 0 to 199, whose centre is 99; such lists need label_above.
bool same_row(const QWidget* a, const QWidget* b) {
    const int centre = b->geometry().center().y();
    return a->geometry().top() <= centre && centre <= a->geometry().bottom();
}

// The nearest widget of `candidates` that ends left of `widget` on its row.
template <typename Widget>
Widget* nearest_before(const QWidget* widget, const QList<Widget*>& candidates) {
    Widget* nearest = nullptr;
    for (Widget* candidate : candidates)
        if (candidate != widget && same_row(candidate, widget) &&
            candidate->geometry().right() <= widget->geometry().left() &&
            (!nearest || candidate->geometry().right() > nearest->geometry().right()))
            nearest = candidate;
    return nearest;
}

// The nearest label above `widget` that starts where it starts or left of it, for a list
// whose label heads it.
QLabel* label_above(const QWidget* widget, const QList<QLabel*>& labels) {
    // The left test reaches to the widget's middle: for a list at x 100 and 200 wide, a label may
    // start as far right as 200.
    QLabel* nearest = nullptr;
    for (QLabel* label : labels)
        if (label->geometry().bottom() <= widget->geometry().top() &&
            label->geometry().left() <= widget->geometry().left() + widget->width() / 2 &&
            (!nearest || label->geometry().bottom() > nearest->geometry().bottom()))
            nearest = label;
    return nearest;
}

QList<QLabel*> named_labels(QWidget* frame) {
    QList<QLabel*> labels;
    for (QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!name_in(label).isEmpty())
            labels << label;
    return labels;
}

QLabel* first_label_of_row(const QWidget* widget, const QList<QLabel*>& labels) {
    QLabel* first = nullptr;
    for (QLabel* label : labels)
        if (same_row(label, widget) &&
            (!first || label->geometry().left() < first->geometry().left()))
            first = label;
    return first;
}

} // namespace

void name_fields_after_labels(QWidget* frame) {
    // Every test below reads geometry(), so the layout has to run now, even if the frame has not
    // been shown yet.
    frame->resize(frame->sizeHint());
    if (frame->layout())
        frame->layout()->activate();
    const QList<QLabel*> labels = named_labels(frame);
    QList<QWidget*> fields;
    // Shrinks as labels are claimed, so that one label names at most one field; `labels` stays
    // whole for the row and button lookups.
    QList<QLabel*> free_labels = labels;
    for (QWidget* widget : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (is_field(widget))
            fields << widget;
    QMap<QString, QList<QWidget*>> named;
    for (QWidget* field : fields) {
        if (!field->accessibleName().isEmpty())
            continue;
        QLabel* label = nearest_before(field, free_labels);
        if (!label && qobject_cast<QAbstractItemView*>(field))
            label = label_above(field, free_labels);
        if (!label)
            continue;
        label->setBuddy(field);
        free_labels.removeOne(label);
        field->setAccessibleName(name_in(label));
        named[field->accessibleName()] << field;
    }
    // Two fields named "To" on rows that start with "Pages" and "Copies" become "Pages To" and
    // "Copies To"; a field whose row starts with its own label keeps the plain name.
    for (auto same = named.cbegin(); same != named.cend(); ++same)
        if (same->size() > 1)
            for (QWidget* field : *same)
                if (QLabel* first = first_label_of_row(field, labels);
                    first && name_in(first) != same.key())
                    field->setAccessibleName(name_in(first) + " " + same.key());
    for (QWidget* widget : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!is_select_file_button(widget))
            continue;
        const QWidget* field = nearest_before(widget, fields);
        const QLabel* label = nearest_before(widget, labels);
        // A field before the button wins even when its name is empty; the label counts only when
        // there is no such field.
        const QString picks = field ? field->accessibleName() : label ? name_in(label) : QString();
        if (!picks.isEmpty())
            widget->setAccessibleName(widget->accessibleName() + ": " + picks);
    }
}

} // namespace app
