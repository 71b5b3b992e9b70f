#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

// Keyboard focus in offscreen tests: focus events reach widgets only in the active window.
inline bool show_active(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QElapsedTimer waited;
    waited.start();
    while (!window.isActiveWindow() && waited.elapsed() < 5000)
        QApplication::processEvents();
    return window.isActiveWindow();
}

// The Tab key pressed in `widget`, which moves the focus on as the user's key does.
inline void press_tab_in(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}
