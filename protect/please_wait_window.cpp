#include "protect/please_wait_window.h"

#include "app/frames.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace protect {

QWidget* show_please_wait_window() {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(400, 100);
    window->setWindowTitle("Encrypting");
    if (app::root != nullptr)
        window->setWindowIcon(app::root->windowIcon());
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* label = new QLabel("Encrypting with Password... Please wait...", window);
    label->setFont(QFont("Arial", 12, QFont::Normal));
    layout->addWidget(label, 0, Qt::AlignHCenter | Qt::AlignTop);
    window->show();
    // Drawn now: the run holds the event loop until it ends.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window->repaint();
    return window;
}

void close_please_wait_window(QWidget* window) {
    window->close();
}

} // namespace protect
