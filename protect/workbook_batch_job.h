#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"
#include "protect/batch_rows.h"

#include <QString>

// The job of the workbook batch, free of widgets.
namespace protect::workbook_batch {

struct BatchInputs {
    QString workbook; // the answer of the "Select Excel File" dialog
    // Empty: the user output folder "Glorvane-Encrypt", as the tab writes.
    QString output_folder;
};

// The workbook batch: every listed file encrypted with its own password, the workbook saved
// back with its rows marked. Its boxes come after the "Please wait" window has closed, except
// for an unguarded failure, which leaves that window up. `counts`, when given, receives the
// rows' counts once they are all done.
app::JobOutcome encrypt_workbook_files(const BatchInputs& inputs,
                                       const platform::Progress& progress,
                                       BatchCounts* counts = nullptr);

} // namespace protect::workbook_batch
