#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>

// The job of the Reduce PDF Size tab, free of widgets.
namespace split::reduce_size {

struct ReduceInputs {
    QString source; // rfilename
    // Empty: beside the source, stem + "_reduced.pdf", as the tab writes.
    QString output;
};

// Guards nothing: a source that cannot be read or written ends the job with no box. Names
// "rfilename", "pdfsize" and "rpdfsize".
app::JobOutcome reduce_size(const ReduceInputs& inputs, const platform::Progress& progress);

} // namespace split::reduce_size
