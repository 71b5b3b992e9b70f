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
// `ran_before_ms` is how long earlier parts of the same job have worked: the progress window
// comes that much sooner. Returns true when Cancel was pressed too late to stop `work`: a job
// in parts stops before its next part.
bool run_long_job(const QString& title, const std::function<void(const platform::Progress&)>& work,
                  bool cancellable = true, qint64 ran_before_ms = 0);

// The box that tells the user a job was cancelled, titled as the job.
void show_cancelled(const QString& title);

// The next long job shows its steps in `line`, a label of a window that stands on the screen
// anyway, instead of in a progress window of its own; nullptr takes that back. Closing that
// window or pressing Escape in it is the job's Cancel; a cancelled job closes the window
// before its box.
void show_progress_in(QLabel* line);

} // namespace app
