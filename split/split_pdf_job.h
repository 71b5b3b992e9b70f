#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>

// The job of the Split PDF tab, free of widgets.
namespace split::split_pdf {

struct SplitInputs {
    QString source; // spfilename
    QString parts;  // noofpdf; empty: range mode
    QString set1_from, set1_to, set2_from, set2_to, set3_from, set3_to;
};

// The parts beside the source, stem + "_" + running number + "_split.pdf". Opening the source
// and converting the numbers are not guarded. Names the entries as the tab does.
app::JobOutcome split_pdf(const SplitInputs& inputs, const platform::Progress& progress);

} // namespace split::split_pdf
