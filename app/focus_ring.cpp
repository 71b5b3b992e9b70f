/*
 * Draws the focus ring as a transparent child widget laid over the window. Each focus change in
 * the application moves an event filter from the old control to the new one, and place() then fits
 * the ring around it or hides it. Between focus changes, the filter calls place() again when the
 * control moves, resizes, hides or shows.
 */
#include "app/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace app {

namespace {

constexpr int ring_width = 2;
constexpr int gap = 1; // between the control and the ring

// Lies over the window, just around the focused control, and follows it.
class FocusRing : public QWidget {
  public:
    explicit FocusRing(QWidget* window) : QWidget(window), window_(window) {
        // The ring overlaps the control, so it must let clicks through and never take the focus it
        // is marking.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now); });
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(QRgb(focus_ring_rgb)), ring_width));
        // The pen is centred on its path; moving in by half its width (1 of 2) keeps the outer
        // half from being clipped.
        const qreal inset = ring_width / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::Hide || event->type() == QEvent::Show))
            place();
        // Only observes: the control still gets its event.
        return false;
    }

  private:
    void follow(QWidget* now) {
        if (target_)
            target_->removeEventFilter(this);
        // Focus in another window, such as a dialog, or on the window itself leaves no target,
        // which hides the ring.
        target_ = now && window_->isAncestorOf(now) ? now : nullptr;
        if (target_)
            target_->installEventFilter(this);
        place();
    }

    void place() {
        if (!target_ || !target_->isVisible()) {
            hide();
            return;
        }
        // Over the whole window, so a control at the edge of its page keeps its whole ring.
        const int margin = ring_width + gap;
        // The margin is 3, so a 100 by 20 control at (50, 40) gets a 106 by 26 ring widget at (47,
        // 37).
        setGeometry(QRect(target_->mapTo(window_, QPoint(0, 0)), target_->size())
                        .adjusted(-margin, -margin, margin, margin));
        raise();
        show();
    }

    QWidget* window_;
    QPointer<QWidget> target_;
};

} // namespace

void show_focus_ring(QWidget* window) {
    // The window owns the ring as its child and deletes it.
    new FocusRing(window);
}

} // namespace app
