#include "protect/single_file_job.h"

#include "app_core/output_paths.h"
#include "platform/pdf_document.h"
#include "platform/pdf_protection.h"

#include <exception>

namespace protect::single_file {

namespace {

QString output_or_sibling(const QString& output, const QString& source, const QString& suffix) {
    return output.isEmpty() ? app::sibling_output_path(source, suffix) : output;
}

void clear_source_and_passwords(app::JobOutcome& outcome) {
    outcome.clear("sfilename");
    outcome.clear("password");
    outcome.clear("cpassword");
}

} // namespace

app::JobOutcome encrypt_file(const EncryptInputs& inputs, const platform::Progress& progress) {
    app::JobOutcome outcome;
    if (inputs.source.isEmpty()) {
        outcome.info("PDF Encription File", "File Error!! Please select a valid file");
        return outcome;
    }
    const QString output = output_or_sibling(inputs.output, inputs.source, "_Encrypted.pdf");
    try {
        auto document = platform::pdf::read_all_pages(inputs.source);
        progress.stop_if_asked();
        if (inputs.password.isEmpty()) {
            outcome.info("Password encryption", "Password Required");
            return outcome;
        }
        if (inputs.confirmation != inputs.password) {
            outcome.info("Password Error", "Password Dont Match");
            return outcome;
        }
        outcome.set_text("dfilename", output);
        platform::pdf::write_protected(document, output, inputs.password, progress);
        outcome.wrote(output);
        clear_source_and_passwords(outcome);
        outcome.info("PDF Encrypted", "Success!! The File is Encrypted");
        outcome.completed = true;
    } catch (const std::exception& error) {
        outcome.error("Error In File", QString("An error occurred: ") + error.what());
    }
    return outcome;
}

app::JobOutcome decrypt_file(const DecryptInputs& inputs, const platform::Progress& progress) {
    app::JobOutcome outcome;
    if (inputs.password.isEmpty()) {
        outcome.info("Password Decryption", "Password Required");
        return outcome;
    }
    if (inputs.source.isEmpty()) {
        outcome.info("PDF Decription File", "File Error!! Please select a valid file");
        return outcome;
    }
    const QString output = output_or_sibling(inputs.output, inputs.source, "_Decrypted.pdf");
    try {
        auto document = platform::pdf::Document::open(inputs.source);
        if (!document.is_encrypted())
            return outcome;
        progress.stop_if_asked();
        try {
            platform::pdf::unlock_all_pages(document, inputs.password);
            platform::pdf::write_unprotected(document, output, progress);
            outcome.wrote(output);
            clear_source_and_passwords(outcome);
            outcome.info("PDF Decrypted", "Success!! The Password has been removed from the PDF");
            outcome.completed = true;
        } catch (const std::exception&) {
            outcome.error("PDF Decrypt", "The Password is Incorrect! Please try again");
        }
    } catch (const std::exception& error) {
        outcome.error("Error In File", QString("An error occurred: ") + error.what());
    }
    return outcome;
}

} // namespace protect::single_file
