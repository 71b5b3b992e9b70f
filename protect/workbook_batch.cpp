#include "protect/workbook_batch.h"

#include "app/dialogs.h"
#include "app/long_job.h"
#include "app/outcome_display.h"
#include "protect/please_wait_window.h"
#include "protect/workbook_batch_job.h"

#include <QWidget>

namespace protect::workbook_batch {

void encryptmultiplepass() {
    const BatchInputs inputs{
        app::ask_open_file("Select Excel File", "Excel Files (*.xlsx);;All Files (*.*)"), {}};
    // The window stands while the workbook is worked on; a run without a workbook has none.
    QWidget* please_wait = inputs.workbook.isEmpty() ? nullptr : show_please_wait_window();
    app::JobOutcome outcome;
    app::run_long_job("Encrypting", [&](const platform::Progress& progress) {
        outcome = encrypt_workbook_files(inputs, progress);
    });
    if (please_wait && !outcome.failure)
        close_please_wait_window(please_wait);
    app::show_outcome(outcome, {});
}

} // namespace protect::workbook_batch
