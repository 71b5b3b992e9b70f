#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>
#include <QStringList>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace protect::multiple_files::field {

inline constexpr app::WidgetName listbox{"listbox"};
inline constexpr app::WidgetName passwordM{"passwordM"};
inline constexpr app::WidgetName cpasswordM{"cpasswordM"};

} // namespace protect::multiple_files::field

// The jobs of the Encrypt Multiple Files tab, free of widgets.
namespace protect::multiple_files {

struct ListInputs {
    QStringList lines;    // the lines of listbox, top to bottom
    QString password;     // passwordM
    QString confirmation; // cpasswordM
};

// Each line's copy beside it, stem + "_Encrypted.pdf". Unguarded: a file that cannot be read
// or written ends the run at its line. Names the widgets of `field`.
app::JobOutcome encrypt_files(const ListInputs& inputs, const platform::Progress& progress);

// Each line's unprotected copy beside it, stem + "_Decrypted.pdf"; lines written turn green.
app::JobOutcome decrypt_files(const ListInputs& inputs, const platform::Progress& progress);

} // namespace protect::multiple_files
