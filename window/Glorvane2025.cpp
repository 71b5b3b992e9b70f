/*
 * Starts the program. A command line that asks for help or the version goes to print_text, which
 * needs no display; any other builds the window, shows it, gives it the files and runs the event
 * loop. Both ways read the arguments through app::startup_files and report its usage errors alike,
 * with exit status 2.
 */
#include "app/frames.h"
#include "app_core/translations.h"
#include "platform/process_privacy.h"
#include "window/main_window.h"
#include "window/startup_files.h"

#include <QApplication>
#include <QWidget>
#include <cstring>
#include <iostream>

namespace {

constexpr int usage_error = 2;

// --help and --version print and end the program before the window's application starts,
// which needs a display (without one it aborts).
bool asks_for_text_only(int argc, char** argv) {
    for (int at = 1; at < argc; ++at)
        for (const char* option : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[at], option) == 0)
                return true;
    return false;
}

int report_usage_error(const app::StartupUsageError& error) {
    std::cerr << "Glorvane2025: " << error.what() << "\nTry 'Glorvane2025 --help'." << std::endl;
    return usage_error;
}

int print_text(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    // The version and the translations must be in place before startup_files runs, since it prints
    // the one and builds the help text from the other.
    QCoreApplication::setApplicationVersion(GLORVANE_VERSION);
    app::install_translations();
    try {
        app::startup_files(QCoreApplication::arguments());
    } catch (const app::StartupUsageError& error) {
        return report_usage_error(error);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    platform::keep_memory_private();
    if (asks_for_text_only(argc, argv))
        return print_text(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(GLORVANE_VERSION);
    // Ties the window to its launcher and icon in the desktop's task switcher.
    QGuiApplication::setDesktopFileName("example.glorvane.Glorvane2025");
    app::install_translations();
    app::StartupFiles startup;
    try {
        // Read before the window is built, so a bad command line ends the program without one.
        startup = app::startup_files(QApplication::arguments());
    } catch (const app::StartupUsageError& error) {
        return report_usage_error(error);
    }
    try {
        app::build_main_window();
    } catch (const app::StartupError& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
    // app::root is set by build_main_window. The files follow the show, so a message refusing one
    // comes up with the window already open.
    app::root->show();
    app::open_startup_files(startup);
    return QApplication::exec();
}
