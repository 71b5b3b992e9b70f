#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace app {

// A widget of the tab under the name its job's outcome uses.
struct NamedWidget {
    WidgetName name;
    QWidget* widget;
};

// The tab's widgets a job's outcome names.
using NamedWidgets = std::vector<NamedWidget>;

// Called with each part's outcome once the part has run, before it is shown: for a handler
// that keeps state of its own or has a window of its own to close first.
using PartEnded = std::function<void(const JobOutcome&)>;

// The shape of every handler's long part, and its only way to show an outcome, so no `then` is
// dropped: `job` runs through run_long_job under `title`, then its outcome's steps are applied
// in order on the GUI thread (boxes through dialogs.h, texts into entries, labels and lists,
// line colours, focus, standard output lines) and an unguarded failure ends the handler as it
// would have, thrown on as std::runtime_error; its rest (`then`) runs the same way once that
// was shown, and so on. A cancelled part throws platform::Cancelled and shows nothing.
void run_job(const QString& title, const Job& job, const NamedWidgets& widgets,
             const PartEnded& part_ended = {});

} // namespace app
