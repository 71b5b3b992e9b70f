#include "protect/workbook_batch.h"

#include "app/dialogs.h"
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
    app::run_job(
        "Encrypting",
        [&](const platform::Progress& progress) {
            return encrypt_workbook_files(inputs, progress);
        },
        {},
        // The boxes come after the window has closed; an unguarded failure leaves it up.
        [please_wait](const app::JobOutcome& outcome) {
            if (please_wait && !outcome.failure)
                close_please_wait_window(please_wait);
        });
}

} // namespace protect::workbook_batch
