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

} // namespace

void grid(QWidget* widget, const GridCell& cell) {
    QGridLayout* layout = frame_grid(widget->parentWidget());
    // A layout of its own carries the padding; two widgets may share one cell this way.
    auto* padded = new QHBoxLayout;
    padded->setContentsMargins(cell.pad_x, cell.pad_y, cell.pad_x, cell.pad_y);
    padded->addWidget(widget, 0, alignment_of(cell.stick));
    layout->addLayout(padded, cell.row, cell.column, cell.row_span, cell.column_span);
}

} // namespace app
