/*
 * Encrypts the files listed in a workbook's first sheet and saves the workbook back with its rows
 * marked. The workbook is loaded once into two parts: the sheet, which supplies the rows, and the
 * marks, which take the results and do the saving. Each check that fails adds its box and returns,
 * so the summary and `completed` are reached after a successful save alone.
 */
#include "protect/workbook_batch_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "platform/workbook_marks.h"
#include "platform/workbook_reader.h"
#include "protect/batch_rows.h"

#include <exception>
#include <optional>

namespace protect::workbook_batch {

namespace {

using platform::workbook::Sheet;
using platform::workbook::WorkbookMarks;

// Both members come from one opened package, so the rows read and the rows marked belong to the
// same state of the file.
struct LoadedWorkbook {
    Sheet sheet;
    WorkbookMarks marks;
};

// Reads the first sheet and loads the workbook for marking in one guarded step, so a damaged
// active sheet or one past the limits is reported like any unreadable workbook.
std::optional<LoadedWorkbook> load_workbook(const QString& path, app::JobOutcome& outcome) {
    try {
        auto package = platform::workbook::Package::open(path);
        // Must precede the return below, which moves the package into the marks.
        Sheet sheet = platform::workbook::read_first_sheet(package);
        return LoadedWorkbook{std::move(sheet), WorkbookMarks::load(std::move(package), path)};
    } catch (const std::exception& error) {
        outcome.error(app::Texts::tr("Error"),
                      app::Texts::tr("Failed to read Excel file: ") + error.what());
        return std::nullopt;
    }
}

// The folder the rows' files go to, created when missing.
QString batch_output_folder(const QString& chosen) {
    return app::made_folder(
        app::given_or_own(chosen, [] { return app::user_output_folder("Glorvane-Encrypt"); }));
}

} // namespace

app::JobOutcome encrypt_workbook_files(const BatchInputs& inputs,
                                       const platform::Progress& progress, BatchCounts* counts) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        if (inputs.workbook.isEmpty()) {
            outcome.warning(app::Texts::tr("Warning"), app::Texts::tr("No file selected!"));
            return;
        }
        auto loaded = load_workbook(inputs.workbook, outcome);
        if (!loaded)
            return;
        // A sheet with one column stops here, before a file is encrypted or the workbook is
        // rewritten.
        if (loaded->sheet.column_count < 2) {
            outcome.error(app::Texts::tr("Error"),
                          app::Texts::tr("Excel file must have at least two columns!"));
            return;
        }
        progress.stop_if_asked();
        // The folder is passed as a callable, so it is not created before the row loop asks for
        // it.
        const BatchCounts row_counts = encrypt_listed_files(
            loaded->sheet, inputs.workbook,
            [&] { return batch_output_folder(inputs.output_folder); }, loaded->marks, progress);
        // Filled before the save, so the caller has the counts even when saving fails.
        if (counts)
            *counts = row_counts;
        // Guarded separately because the rows are done by now: a failed save gets its own box in
        // place of the summary, and nothing here undoes the files already encrypted.
        try {
            loaded->marks.save();
        } catch (const std::exception& error) {
            outcome.error(app::Texts::tr("Error"),
                          app::Texts::tr("Failed to save Excel file: ") + error.what());
            return;
        }
        outcome.wrote(inputs.workbook);
        outcome.info(app::Texts::tr("Summary"), batch_summary(row_counts));
        outcome.completed = true;
    });
}

} // namespace protect::workbook_batch
