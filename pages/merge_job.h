#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>
#include <QStringList>

// The job of the Merge PDFs tab, free of widgets.
namespace pages::merge {

struct MergeInputs {
    QStringList lines; // the lines of mlistbox, top to bottom
    // Empty: "MergedFile.pdf" in the folder of the first line, as the tab writes.
    QString output;
};

// Names the list "mlistbox".
app::JobOutcome merge_listed_files(const MergeInputs& inputs, const platform::Progress& progress);

} // namespace pages::merge
