#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace tables::extract_tables::field {

inline constexpr app::WidgetName exfilename{"exfilename"};
inline constexpr app::WidgetName expdfsize{"expdfsize"};

} // namespace tables::extract_tables::field

// The three jobs of the Extract Tables tab, free of widgets.
namespace tables::extract_tables {

struct TableInputs {
    QString source; // exfilename
    QString pages;  // expgno
    QString range;  // range_pg, read by method 3 only
    // Empty: beside the source, as the tab names its output.
    QString output;
    // Languages for the text of scanned pages, as "deu+eng"; empty: chosen by the page reader
    // from the languages installed and the system's language, as the window does.
    QString languages = "eng";
    // A table continued on the next page comes as one, its header once.
    bool join_pages = false;
};

// Method 1: the tables of page `pages` (all pages when empty) into stem + page +
// "_tables.csv". Empties `field::exfilename` and
// `field::expdfsize` whatever happened.
app::JobOutcome extract_csv(const TableInputs& inputs, const platform::Progress& progress);

// Method 2: the tables of the selection `pages` into stem + pages + "_tables.xlsx", one sheet
// per table.
app::JobOutcome extract_workbook(const TableInputs& inputs, const platform::Progress& progress);

// Method 3: the tables of the listed pages, or of the range, into stem + "_tables.xlsx". Without
// a source, or with neither pages nor range, nothing happens.
app::JobOutcome extract_pages_workbook(const TableInputs& inputs,
                                       const platform::Progress& progress);

} // namespace tables::extract_tables
