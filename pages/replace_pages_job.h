#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace pages::replace_pages::field {

inline constexpr app::WidgetName repl_start_page{"repl_start_page"};
inline constexpr app::WidgetName repl_end_page{"repl_end_page"};
inline constexpr app::WidgetName rep_from_filename{"rep_from_filename"};
inline constexpr app::WidgetName totalfrompages{"totalfrompages"};
inline constexpr app::WidgetName repl_from_page{"repl_from_page"};
inline constexpr app::WidgetName repl_to_page{"repl_to_page"};

} // namespace pages::replace_pages::field

// The job of the Replace Pages tab, free of widgets.
namespace pages::replace_pages {

struct ReplaceInputs {
    QString base;        // repfilename, rewritten in place
    QString replacement; // rep_from_filename
    QString start, end, from, to;
    // Write the untouched copy stem + "_original.pdf" first (the tab: once per base since the
    // program started); when that fails the base is left as it is.
    bool keep_untouched_copy = false;
};

// Converting the page numbers and opening the two files are not guarded. Names the entries
// and the label of `field`.
app::JobOutcome replace_pages(const ReplaceInputs& inputs, const platform::Progress& progress);

} // namespace pages::replace_pages
