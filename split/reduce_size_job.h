#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"
#include "split/image_preset.h"

#include <QString>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace split::reduce_size::field {

inline constexpr app::WidgetName rfilename{"rfilename"};
inline constexpr app::WidgetName pdfsize{"pdfsize"};
inline constexpr app::WidgetName rpdfsize{"rpdfsize"};

} // namespace split::reduce_size::field

// The job of the Reduce PDF Size tab, free of widgets.
namespace split::reduce_size {

struct ReduceInputs {
    QString source; // rfilename
    // Empty: beside the source, stem + "_reduced.pdf", as the tab writes.
    QString output;
    ImagePreset images = ImagePreset::lossless;
};

// Guards nothing: a source that cannot be read or written ends the job with no box. Names
// the entry and labels of `field`.
app::JobOutcome reduce_size(const ReduceInputs& inputs, const platform::Progress& progress);

} // namespace split::reduce_size
