/*
 * Holds the input checks and the decrypting step that the jobs call. Each function answers with a
 * bool and puts any box for the user into the outcome, so the caller only has to decide whether to
 * go on.
 */
#include "protect/protection_checks.h"

#include "app_core/texts.h"
#include "platform/pdf_document.h"
#include "platform/pdf_protection.h"

#include <exception>

namespace protect {

// True means refused, the reverse of the two password checks below.
bool refused_as_empty(const QString& source, const QString& title, app::JobOutcome& outcome) {
    if (!source.isEmpty())
        return false;
    outcome.info(title, app::Texts::tr("File Error!! Please select a valid file"));
    return true;
}

// Emptiness is tested first, so two empty entries are refused instead of passing as equal.
bool passwords_accepted(const QString& password, const QString& confirmation,
                        app::JobOutcome& outcome) {
    if (password.isEmpty()) {
        outcome.info(app::Texts::tr("Password encryption"), app::Texts::tr("Password Required"));
        return false;
    }
    if (confirmation != password) {
        outcome.info(app::Texts::tr("Password Error"), app::Texts::tr("Password Dont Match"));
        return false;
    }
    return true;
}

bool decryption_password_given(const QString& password, app::JobOutcome& outcome) {
    if (!password.isEmpty())
        return true;
    outcome.info(app::Texts::tr("Password Decryption"), app::Texts::tr("Password Required"));
    return false;
}

// True only once the output is written. False comes without a box for a file that is not
// encrypted, and with an error box when a standard exception is caught.
bool write_decrypted(const QString& source, const QString& password, const QString& output,
                     app::JobOutcome& outcome, const platform::Progress& progress) {
    try {
        auto document = platform::pdf::Document::open(source);
        if (!document.is_encrypted())
            return false;
        // Stands outside the inner try, so a stop thrown here is not taken for a wrong password.
        progress.stop_if_asked();
        try {
            platform::pdf::unlock_all_pages(document, password);
            platform::pdf::write_unprotected(document, output, progress);
            outcome.wrote(output);
            return true;
        } catch (const std::exception&) {
            outcome.error(app::Texts::tr("PDF Decrypt"),
                          app::Texts::tr("The Password is Incorrect! Please try again"));
        }
    } catch (const std::exception& error) {
        outcome.error(app::Texts::tr("Error In File"),
                      app::Texts::tr("An error occurred: ") + error.what());
    }
    return false;
}

} // namespace protect
