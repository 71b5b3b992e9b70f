#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>

// The job of the Replace Pages tab, free of widgets.
namespace pages::replace_pages {

struct ReplaceInputs {
    QString base;        // repfilename, rewritten in place
    QString replacement; // rep_from_filename
    QString start, end, from, to;
    // The tab's flag `itr`: write the untouched copy stem + "_original.pdf" first; when that
    // fails the base is left as it is.
    bool keep_untouched_copy = false;
};

// Converting the page numbers and opening the two files are not guarded. Names the entries
// and labels as the tab does ("repl_start_page", "totalfrompages").
app::JobOutcome replace_pages(const ReplaceInputs& inputs, const platform::Progress& progress);

} // namespace pages::replace_pages
