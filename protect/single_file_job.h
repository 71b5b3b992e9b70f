#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>

// The jobs of the Encrypt Single File tab, free of widgets: the entry texts in, the outcome out.
namespace protect::single_file {

struct EncryptInputs {
    QString source;       // sfilename
    QString password;     // password
    QString confirmation; // cpassword
    // Empty: beside the source, stem + "_Encrypted.pdf", as the tab writes it.
    QString output;
};

// Names the fields "sfilename", "password", "cpassword" and "dfilename".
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
