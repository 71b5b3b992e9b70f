#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace pages::delete_pages::field {

inline constexpr app::WidgetName dsfilename{"dsfilename"};
inline constexpr app::WidgetName set1startpage{"set1startpage"};
inline constexpr app::WidgetName set1endpage{"set1endpage"};
inline constexpr app::WidgetName set2startpage{"set2startpage"};
inline constexpr app::WidgetName set2endpage{"set2endpage"};
inline constexpr app::WidgetName set3startpage{"set3startpage"};
inline constexpr app::WidgetName set3endpage{"set3endpage"};

} // namespace pages::delete_pages::field

// The job of the Delete Pages tab, free of widgets.
namespace pages::delete_pages {

struct DeleteInputs {
    QString source; // dsfilename
    QString set1_from, set1_to, set2_from, set2_to, set3_from, set3_to;
    // Empty: beside the source, stem + "_Updated.pdf", as the tab writes.
    QString output;
};

// The source is opened before the ranges are looked at; opening it and converting the page
// numbers are not guarded. Names the entries of `field`.
app::JobOutcome delete_pages(const DeleteInputs& inputs, const platform::Progress& progress);

} // namespace pages::delete_pages
