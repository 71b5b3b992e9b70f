#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>
#include <QStringList>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace watermark::watermark_multiple::field {

inline constexpr app::WidgetName watermark_list{"watermark_list"};
inline constexpr app::WidgetName wrepmfilename{"wrepmfilename"};
inline constexpr app::WidgetName water_start_mpage{"water_start_mpage"};
inline constexpr app::WidgetName water_end_mpage{"water_end_mpage"};
inline constexpr app::WidgetName water_text{"water_text"};

} // namespace watermark::watermark_multiple::field

// The jobs of the Watermark Multiple tab, free of widgets.
namespace watermark::watermark_multiple {

struct StampInputs {
    QString source;     // wrepmfilename
    QString start, end; // water_start_mpage, water_end_mpage
    QString colour;     // the swatch colour, "Grey" or "#rrggbb"
    QString password;   // pass_text, trimmed before use; empty: no protection
    // Empty: the user output folder "Glorvane", made for every text, unguarded.
    QString output_folder;
};

// The copy for the text `wmark` at position `filenumber` of the list: stem + "-" + the text
// made safe + ".pdf". Marks line `filenumber` of `field::watermark_list` green, or red after a
// refusal box.
app::JobOutcome watermark_text(const StampInputs& inputs, const QString& wmark, int filenumber,
                               const platform::Progress& progress);

// One copy per text of the list, in order, then the entries emptied and "Complete!".
app::JobOutcome watermark_texts(const StampInputs& inputs, const QStringList& texts,
                                const platform::Progress& progress);

} // namespace watermark::watermark_multiple
