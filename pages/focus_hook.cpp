/*
 * Watches a widget through an event filter that runs a handler on focus-in and consumes no event
 * itself.
 */
#include "pages/focus_hook.h"

#include "app/handlers.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace pages {

namespace {

class FocusInFilter : public QObject {
  public:
    FocusInFilter(QWidget* widget, void (*handler)()) : QObject(widget), handler_(handler) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            app::run_handler(handler_);
        return QObject::eventFilter(watched, event);
    }

  private:
    void (*handler_)();
};

} // namespace

void on_focus_in(QWidget* widget, void (*handler)()) {
    // The widget is the filter's parent and deletes it. A second call adds a second filter, so
    // both handlers run.
    widget->installEventFilter(new FocusInFilter(widget, handler));
}

} // namespace pages
