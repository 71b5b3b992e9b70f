#include "app/handlers.h"

#include "platform/progress.h"

#include <QAbstractButton>
#include <exception>
#include <iostream>

namespace app {

void run_handler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const platform::Cancelled&) {
        // The user stopped a long job and was told so; nothing more to say.
    } catch (const std::exception& error) {
        std::cerr << "Handler stopped: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "Handler stopped by an unknown failure" << std::endl;
    }
}

void connect_handler(QAbstractButton* button, void (*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler] { run_handler(handler); });
}

} // namespace app
