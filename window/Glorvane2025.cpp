#include "app/frames.h"
#include "window/main_window.h"
#include "window/startup_files.h"
#include "platform/process_privacy.h"

#include <QApplication>
#include <QWidget>
#include <iostream>

int main(int argc, char** argv) {
    platform::keep_memory_private();
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(GLORVANE_VERSION);
    // Ties the window to its launcher and icon in the desktop's task switcher.
    QGuiApplication::setDesktopFileName("example.glorvane.Glorvane2025");
    app::StartupFiles startup;
    try {
        startup = app::startup_files(QApplication::arguments());
    } catch (const app::StartupUsageError& error) {
        std::cerr << "Glorvane2025: " << error.what() << "\nTry 'Glorvane2025 --help'."
                  << std::endl;
        return 2;
    }
    try {
        app::build_main_window();
    } catch (const app::StartupError& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
    app::root->show();
    app::open_startup_files(startup);
    return QApplication::exec();
}
