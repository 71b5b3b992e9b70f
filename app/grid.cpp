#include "app/grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>

namespace app {

namespace {

QGridLayout* frame_grid(QWidget* frame) {
    if (auto* existing = qobject_cast<QGridLayout*>(frame->layout()))
        return existing;
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return layout;
}

Qt::Alignment alignment_of(Stick stick) {
    switch (stick) {
    case Stick::left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Stick::right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Stick::centre:
        break;
    }
    return Qt::AlignCenter;
}

struct Place {
    int row = 0;
    int column = 0;
    Qt::Alignment alignment;
};

// Where `widget` sits in the frame's grid, through the layout that carries its padding.
Place place_of(QGridLayout* layout, QWidget* widget) {
    for (int index = 0; index < layout->count(); ++index) {
        QLayout* padded = layout->itemAt(index)->layout();
        const int inner = padded ? padded->indexOf(widget) : -1;
        if (inner < 0)
            continue;
        Place place;
        int row_span = 0;
        int column_span = 0;
        layout->getItemPosition(index, &place.row, &place.column, &row_span, &column_span);
        place.alignment = padded->itemAt(inner)->alignment();
        return place;
    }
    return {};
}

// A small gap between the two, so the text of one does not touch the border of the other.
constexpr int clearance = 4;

} // namespace

void keep_clear(QWidget* spanning, QWidget* later) {
    QWidget* frame = later->parentWidget();
    QGridLayout* layout = frame_grid(frame);
    frame->resize(frame->sizeHint());
    layout->activate();
    const int overlap = spanning->geometry().right() + clearance - later->geometry().left() + 1;
    if (overlap <= 0)
        return;
    const Place place = place_of(layout, later);
    const int column = place.alignment & Qt::AlignLeft ? place.column - 1 : place.column;
    layout->setColumnMinimumWidth(column, layout->cellRect(place.row, column).width() + overlap);
    layout->invalidate();
}

void keep_below(QWidget* spanning, QWidget* later) {
    QWidget* frame = later->parentWidget();
    QGridLayout* layout = frame_grid(frame);
    const int row = place_of(layout, later).row - 1;
    // The spanning widget is centred in rows that grow with it, so each step gains only part
    // of what it adds; a few steps settle it.
    for (int step = 0; step < 8; ++step) {
        frame->resize(frame->sizeHint());
        layout->activate();
        const int overlap = spanning->geometry().bottom() + clearance - later->geometry().top() + 1;
        if (overlap <= 0)
            return;
        layout->setRowMinimumHeight(row, layout->cellRect(row, 0).height() + overlap);
        layout->invalidate();
    }
}

void grid(QWidget* widget, const GridCell& cell) {
    QGridLayout* layout = frame_grid(widget->parentWidget());
    // A layout of its own carries the padding; two widgets may share one cell this way.
    auto* padded = new QHBoxLayout;
    padded->setContentsMargins(cell.pad_x, cell.pad_y, cell.pad_x, cell.pad_y);
    padded->addWidget(widget, 0, alignment_of(cell.stick));
    layout->addLayout(padded, cell.row, cell.column, cell.row_span, cell.column_span);
}

} // namespace app
