#include "app/job_input_block.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace app {

namespace {

bool is_user_input(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

JobInputBlock::JobInputBlock() {
    QCoreApplication::instance()->installEventFilter(this);
}

JobInputBlock::~JobInputBlock() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void JobInputBlock::let_through(QWidget* window) {
    open_windows_.emplace_back(window);
}

bool JobInputBlock::let_through(const QObject* target) const {
    // The toolkit hands every input on from the native window to a widget; that is where it stops.
    const auto* widget = qobject_cast<const QWidget*>(target);
    if (!widget)
        return true;
    const QWidget* window = widget->window();
    // A box the program opens during the job (the question on closing) takes its answer.
    if (window == QApplication::activeModalWidget())
        return true;
    return std::any_of(open_windows_.begin(), open_windows_.end(),
                       [window](const QPointer<QWidget>& open) { return open == window; });
}

bool JobInputBlock::eventFilter(QObject* target, QEvent* event) {
    // Only what the user does is held back; the program's own events (a window it closes
    // itself) pass.
    if (event->spontaneous() && is_user_input(event) && !let_through(target))
        return true;
    return QObject::eventFilter(target, event);
}

} // namespace app
