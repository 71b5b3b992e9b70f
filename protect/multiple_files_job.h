#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>
#include <QStringList>

// The jobs of the Encrypt Multiple Files tab, free of widgets.
namespace protect::multiple_files {

struct ListInputs {
    QStringList lines;    // the lines of listbox, top to bottom
    QString password;     // passwordM
    QString confirmation; // cpasswordM
};

// Each line's copy beside it, stem + "_Encrypted.pdf". Unguarded: a file that cannot be read
// or written ends the run at its line. Names "listbox", "passwordM" and "cpasswordM".
app::JobOutcome encrypt_files(const ListInputs& inputs, const platform::Progress& progress);

// Each line's unprotected copy beside it, stem + "_Decrypted.pdf"; lines written turn green.
app::JobOutcome decrypt_files(const ListInputs& inputs, const platform::Progress& progress);

} // namespace protect::multiple_files
