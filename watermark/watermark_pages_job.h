#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace watermark::watermark_pages::field {

inline constexpr app::WidgetName wrepfilename{"wrepfilename"};
inline constexpr app::WidgetName water_start_page{"water_start_page"};
inline constexpr app::WidgetName water_end_page{"water_end_page"};
inline constexpr app::WidgetName water_single_text{"water_single_text"};

} // namespace watermark::watermark_pages::field

// The job of the Watermark Pages tab, free of widgets.
namespace watermark::watermark_pages {

struct WatermarkInputs {
    QString source;     // wrepfilename
    QString text;       // water_single_text
    QString start, end; // water_start_page, water_end_page
    QString colour;     // the swatch colour, "Grey" or "#rrggbb"
    // Empty: the user output folder "Glorvane", stem + "_watermark.pdf", as the tab writes;
    // that folder is made first, unguarded.
    QString output;
};

// Names the entries of `field`.
app::JobOutcome watermark_pages(const WatermarkInputs& inputs, const platform::Progress& progress);

} // namespace watermark::watermark_pages
