#include "protect/workbook_batch.h"

#include "app/dialogs.h"
#include "app/output_paths.h"
#include "platform/workbook_marks.h"
#include "platform/workbook_reader.h"
#include "protect/batch_rows.h"
#include "protect/please_wait_window.h"

#include <QWidget>
#include <exception>
#include <optional>

namespace protect::workbook_batch {

using platform::workbook::Sheet;
using platform::workbook::WorkbookMarks;

namespace {

struct LoadedWorkbook {
    Sheet sheet;
    WorkbookMarks marks;
};

// Reads the first sheet and loads the workbook for marking in one guarded step, so a damaged
// active sheet or one past the limits is reported like any unreadable workbook.
std::optional<LoadedWorkbook> load_workbook(const QString& path, QWidget* please_wait) {
    try {
        auto package = platform::workbook::Package::open(path);
        Sheet sheet = platform::workbook::read_first_sheet(package);
        return LoadedWorkbook{std::move(sheet), WorkbookMarks::load(std::move(package), path)};
    } catch (const std::exception& error) {
        close_please_wait_window(please_wait);
        app::show_error("Error", QString("Failed to read Excel file: ") + error.what());
        return std::nullopt;
    }
}

} // namespace

void encryptmultiplepass() {
    const QString workbook =
        app::ask_open_file("Select Excel File", "Excel Files (*.xlsx);;All Files (*.*)");
    if (workbook.isEmpty()) {
        app::show_warning("Warning", "No file selected!");
        return;
    }
    QWidget* please_wait = show_please_wait_window();
    auto loaded = load_workbook(workbook, please_wait);
    if (!loaded)
        return;
    if (loaded->sheet.column_count < 2) {
        close_please_wait_window(please_wait);
        app::show_error("Error", "Excel file must have at least two columns!");
        return;
    }
    const BatchCounts counts = encrypt_listed_files(
        loaded->sheet, workbook, [] { return app::user_output_folder("Glorvane-Encrypt"); },
        loaded->marks);
    try {
        loaded->marks.save();
    } catch (const std::exception& error) {
        close_please_wait_window(please_wait);
        app::show_error("Error", QString("Failed to save Excel file: ") + error.what());
        return;
    }
    close_please_wait_window(please_wait);
    app::show_info("Summary", batch_summary(counts));
}

} // namespace protect::workbook_batch
