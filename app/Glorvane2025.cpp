/*
 * Builds the main window, shows it and runs the event loop; a StartupError is printed to standard
 * error and gives exit code 1.
 */
#include "app/frames.h"
#include "app/main_window.h"
#include "platform/process_privacy.h"

#include <QApplication>
#include <QWidget>
#include <iostream>

int main(int argc, char** argv) {
    platform::keep_memory_private();
    QApplication application(argc, argv);
    try {
        app::build_main_window();
    } catch (const app::StartupError& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
    app::root->show();
    return QApplication::exec();
}
