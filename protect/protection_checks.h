#pragma once

#include "app_core/job_outcome.h"
#include "platform/progress.h"

#include <QString>

// The checks the two protection tabs make before they put a password on a file or take it off,
// in the order and with the boxes the tabs have always shown.
namespace protect {

// An empty file name gets the file-error box under `title`. True when the name is refused.
bool refused_as_empty(const QString& source, const QString& title, app::JobOutcome& outcome);

// An encryption needs a password and its confirmation to match. False, after the box of the
// first check that fails, when they do not.
bool passwords_accepted(const QString& password, const QString& confirmation,
                        app::JobOutcome& outcome);

// A decryption needs a password. False, after its box, when none was typed.
bool decryption_password_given(const QString& password, app::JobOutcome& outcome);

// `source` unlocked with `password` and written unprotected to `output`; true when written. A
// source that has no password is passed over without a box; a wrong password and an unreadable
// source get their boxes.
bool write_decrypted(const QString& source, const QString& password, const QString& output,
                     app::JobOutcome& outcome, const platform::Progress& progress);

} // namespace protect
