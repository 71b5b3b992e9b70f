#pragma once

#include "platform/progress.h"

#include <QString>
#include <functional>

namespace app {

// Runs the long part of a handler (reading, page loops, writing) off the GUI thread. While it
// runs the window repaints but takes no input and the mouse shows busy; a job that takes longer
// than about half a second shows a modal progress window over the main window, with a Cancel
// button when `cancellable`. Returns when `work` has returned; rethrows what it threw
// (platform::Cancelled after a cancel, once the cancel box has been shown).
void run_long_job(const QString& title, const std::function<void(const platform::Progress&)>& work,
                  bool cancellable = true);

} // namespace app
