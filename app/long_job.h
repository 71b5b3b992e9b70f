#pragma once

#include "platform/progress.h"

#include <QString>
#include <functional>

class QLabel;

namespace app {

// Runs the long part of a handler (reading, page loops, writing) off the GUI thread. While it
// runs the window repaints but takes no input and the mouse shows busy; a job that takes longer
// than about half a second shows a modal progress window over the main window, with a Cancel
// button when `cancellable`. Returns when `work` has returned; rethrows what it threw
// (platform::Cancelled after a cancel, once the cancel box has been shown). Call it from the GUI
// thread; `work` runs on a worker thread and must not touch widgets or ask for dialogs or
// boxes (app/dialogs.h asserts that). One job at a time: a second call while one runs throws
// std::logic_error.
void run_long_job(const QString& title, const std::function<void(const platform::Progress&)>& work,
                  bool cancellable = true);

// The next long job shows its steps in `line`, a label of a window that stands on the screen
// anyway, instead of in a progress window of its own; nullptr takes that back.
void show_progress_in(QLabel* line);

} // namespace app
