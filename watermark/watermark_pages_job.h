#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>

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

// Names the entries as the tab does ("wrepfilename", "water_single_text").
app::JobOutcome watermark_pages(const WatermarkInputs& inputs, const platform::Progress& progress);

} // namespace watermark::watermark_pages
