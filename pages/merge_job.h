#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>
#include <QStringList>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace pages::merge::field {

inline constexpr app::WidgetName mlistbox{"mlistbox"};

} // namespace pages::merge::field

// The job of the Merge PDFs tab, free of widgets.
namespace pages::merge {

struct MergeInputs {
    QStringList lines; // the lines of mlistbox, top to bottom
    // Empty: "MergedFile.pdf" in the folder of the first line, as the tab writes.
    QString output;
};

// Names the list `field::mlistbox`.
app::JobOutcome merge_listed_files(const MergeInputs& inputs, const platform::Progress& progress);

} // namespace pages::merge
