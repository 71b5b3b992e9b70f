#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>

// The job of the Delete Pages tab, free of widgets.
namespace pages::delete_pages {

struct DeleteInputs {
    QString source; // dsfilename
    QString set1_from, set1_to, set2_from, set2_to, set3_from, set3_to;
    // Empty: beside the source, stem + "_Updated.pdf", as the tab writes.
    QString output;
};

// The source is opened before the ranges are looked at; opening it and converting the page
// numbers are not guarded. Names the entries as the tab does ("dsfilename", "set1startpage").
app::JobOutcome delete_pages(const DeleteInputs& inputs, const platform::Progress& progress);

} // namespace pages::delete_pages
