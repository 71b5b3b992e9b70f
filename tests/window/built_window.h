#pragma once

#include "app/frames.h"
#include "window/main_window.h"

#include <QDir>
#include <QTabWidget>
#include <QWidget>

namespace fixtures {

// The whole main window, built from the project's pictures and shown offscreen.
struct BuiltWindow {
    BuiltWindow() {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(GLORVANE_ASSETS);
        app::build_main_window();
        QDir::setCurrent(previous);
        app::root->show();
    }
    ~BuiltWindow() {
        delete app::root;
        app::root = nullptr;
    }
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;

    static QWidget* frame(int tab) { return app::frame_of_tab(tab); }
};

} // namespace fixtures
