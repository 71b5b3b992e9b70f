#pragma once

#include <functional>

class QAbstractButton;

namespace app {

// Runs one handler to its end. A failure that the handler does not guard ends it here: one
// line on standard error, nothing on standard output, and the window stays open. A long job
// the user cancelled ends it quietly: the cancel box has been shown already.
void run_handler(const std::function<void()>& handler);

// Binds a button's click to `handler`, run through run_handler.
void connect_handler(QAbstractButton* button, void (*handler)());

} // namespace app
