#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace split::split_pdf::field {

inline constexpr app::WidgetName spfilename{"spfilename"};
inline constexpr app::WidgetName noofpdf{"noofpdf"};
inline constexpr app::WidgetName sset1startpage{"sset1startpage"};
inline constexpr app::WidgetName sset1endpage{"sset1endpage"};
inline constexpr app::WidgetName sset2startpage{"sset2startpage"};
inline constexpr app::WidgetName sset2endpage{"sset2endpage"};
inline constexpr app::WidgetName sset3startpage{"sset3startpage"};
inline constexpr app::WidgetName sset3endpage{"sset3endpage"};

} // namespace split::split_pdf::field

// The job of the Split PDF tab, free of widgets.
namespace split::split_pdf {

struct SplitInputs {
    QString source; // spfilename
    QString parts;  // noofpdf; empty: range mode
    QString set1_from, set1_to, set2_from, set2_to, set3_from, set3_to;
};

// The parts beside the source, stem + "_" + running number + "_split.pdf". Opening the source
// and converting the numbers are not guarded. Names the entries of `field`.
app::JobOutcome split_pdf(const SplitInputs& inputs, const platform::Progress& progress);

} // namespace split::split_pdf
