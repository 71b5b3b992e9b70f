#include "protect/please_wait_window.h"

#include "app/frames.h"
#include "app/long_job.h"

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
    // Where the batch tells how far it has come: "Encrypting row 120 of 500".
    auto* progress = new QLabel(window);
    progress->setFont(QFont("Arial", 10, QFont::Normal));
    layout->addWidget(progress, 0, Qt::AlignHCenter | Qt::AlignTop);
    app::show_progress_in(progress);
    window->show();
    // Drawn now: the run holds the event loop until it ends.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window->repaint();
    return window;
}

void close_please_wait_window(QWidget* window) {
    app::show_progress_in(nullptr);
    window->close();
}

} // namespace protect
