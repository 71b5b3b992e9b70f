#pragma once

#include "platform/progress.h"
#include "platform/workbook_marks.h"
#include "platform/workbook_reader.h"

#include <QDir>
#include <QString>
#include <functional>

// The rows of the workbook batch: each listed PDF encrypted with its own password.
namespace protect {

struct BatchCounts {
    int encrypted_count = 0;
    int not_found_count = 0;
};

// Why a first-column text cannot name a file beside the workbook (absolute, a drive, a folder
// separator, a parent step), or empty text when it can.
QString name_refusal(const QString& name);

// Why the file `source` beside the workbook must not be read: a symbolic link leading out of the
// workbook's folder, refused as a parent step is; or empty text.
QString link_refusal(const QString& source, const QDir& workbook_folder);

// Every row after the header, in sheet order: the first cell + ".pdf" beside the workbook is
// encrypted with the second cell as user password into `output_folder()` (asked anew for each
// row), and column A of the row's sheet row is marked green, or red when the file is missing,
// refused or fails; a failure other than a missing file prints "Failed to encrypt NAME: why".
// `progress` hears "Encrypting row 120 of 500"; after a stop the files under way are finished.
BatchCounts encrypt_listed_files(const platform::workbook::Sheet& sheet,
                                 const QString& workbook_path,
                                 const std::function<QString()>& output_folder,
                                 platform::workbook::WorkbookMarks& marks,
                                 const platform::Progress& progress = {});

// "Encryption completed:", then the two counts, one line each.
QString batch_summary(const BatchCounts& counts);

} // namespace protect
