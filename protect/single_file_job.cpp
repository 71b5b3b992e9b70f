/*
 * Runs the tab's two jobs on plain texts and records what happened as steps in an outcome, which
 * is returned on success and failure alike. Both refuse bad input first, then derive the output
 * path, write the file and clear the entries. `completed` is set last, so an early return leaves
 * it untouched.
 */
#include "protect/single_file_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "platform/pdf_protection.h"
#include "protect/protection_checks.h"

#include <exception>

namespace protect::single_file {

namespace {

// Called once the output is written, so a failed run keeps what the user typed. The destination
// entry is left out because `encrypt_file` puts the output path there.
void clear_source_and_passwords(app::JobOutcome& outcome) {
    outcome.clear(field::sfilename);
    outcome.clear(field::password);
    outcome.clear(field::cpassword);
}

} // namespace

app::JobOutcome encrypt_file(const EncryptInputs& inputs, const platform::Progress& progress) {
    app::JobOutcome outcome;
    if (refused_as_empty(inputs.source, "PDF Encription File", outcome))
        return outcome;
    const QString output = app::given_or_sibling(inputs.output, inputs.source, "_Encrypted.pdf");
    try {
        auto document = platform::pdf::read_all_pages(inputs.source);
        progress.stop_if_asked();
        // Comes after the read, so an unreadable source is reported before a password mismatch,
        // and a refusal here leaves no output written.
        if (!passwords_accepted(inputs.password, inputs.confirmation, outcome))
            return outcome;
        outcome.set_text(field::dfilename, output);
        platform::pdf::write_protected(document, output, inputs.password, progress);
        outcome.wrote(output);
        clear_source_and_passwords(outcome);
        outcome.info(app::Texts::tr("PDF Encrypted"),
                     app::Texts::tr("Success!! The File is Encrypted"));
        outcome.completed = true;
    } catch (const std::exception& error) {
        outcome.error(app::Texts::tr("Error In File"),
                      app::Texts::tr("An error occurred: ") + error.what());
    }
    return outcome;
}

app::JobOutcome decrypt_file(const DecryptInputs& inputs, const platform::Progress& progress) {
    app::JobOutcome outcome;
    // The password is checked first and `||` stops at the first refusal, so with both entries
    // empty the user sees the password box alone.
    if (!decryption_password_given(inputs.password, outcome) ||
        refused_as_empty(inputs.source, "PDF Decription File", outcome))
        return outcome;
    const QString output = app::given_or_sibling(inputs.output, inputs.source, "_Decrypted.pdf");
    if (write_decrypted(inputs.source, inputs.password, output, outcome, progress)) {
        clear_source_and_passwords(outcome);
        outcome.info(app::Texts::tr("PDF Decrypted"),
                     app::Texts::tr("Success!! The Password has been removed from the PDF"));
        outcome.completed = true;
    }
    return outcome;
}

} // namespace protect::single_file
