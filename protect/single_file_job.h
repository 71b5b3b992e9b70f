#pragma once

#include "app_core/job_outcome.h"
#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>

// The tab's widgets its job's outcomes name, declared once for the job and the tab. The texts
// are the names the widgets have always had: tests and scripts may rely on them.
namespace protect::single_file::field {

inline constexpr app::WidgetName sfilename{"sfilename"};
inline constexpr app::WidgetName password{"password"};
inline constexpr app::WidgetName cpassword{"cpassword"};
inline constexpr app::WidgetName dfilename{"dfilename"};

} // namespace protect::single_file::field

// The jobs of the Encrypt Single File tab, free of widgets: the entry texts in, the outcome out.
namespace protect::single_file {

struct EncryptInputs {
    QString source;       // sfilename
    QString password;     // password
    QString confirmation; // cpassword
    // Empty: beside the source, stem + "_Encrypted.pdf", as the tab writes it.
    QString output;
};

// Names the entries of `field`.
app::JobOutcome encrypt_file(const EncryptInputs& inputs, const platform::Progress& progress);

struct DecryptInputs {
    QString source;   // sfilename
    QString password; // password
    // Empty: beside the source, stem + "_Decrypted.pdf", as the tab writes it.
    QString output;
};

// A source without a password gives an outcome with no step at all.
app::JobOutcome decrypt_file(const DecryptInputs& inputs, const platform::Progress& progress);

} // namespace protect::single_file
