#include "protect/multiple_files_job.h"

#include "app_core/output_paths.h"
#include "platform/pdf_document.h"
#include "platform/pdf_protection.h"

#include <exception>

namespace protect::multiple_files {

namespace {

void empty_list_and_passwords(app::JobOutcome& outcome) {
    outcome.clear("listbox");
    outcome.clear("passwordM");
    outcome.clear("cpasswordM");
}

// An empty list line gets the file-error box and is passed over.
bool refused_as_empty(const QString& line, app::JobOutcome& outcome) {
    if (!line.isEmpty())
        return false;
    outcome.info("PDF Encription File", "File Error!! Please select a valid file");
    return true;
}

void report_file(const platform::Progress& progress, qsizetype index, qsizetype count) {
    progress.report("File " + platform::counted(index + 1) + " of " + platform::counted(count),
                    index, count);
}

} // namespace

namespace {

// One line: every line shows a box, which holds the run until it is dismissed.
void encrypt_line(const ListInputs& inputs, const QString& line, app::JobOutcome& outcome,
                  const platform::Progress& progress) {
    if (refused_as_empty(line, outcome))
        return;
    const QString output = app::sibling_output_path(line, "_Encrypted.pdf");
    outcome.print(output);
    auto document = platform::pdf::read_all_pages(line);
    if (inputs.password.isEmpty()) {
        outcome.info("Password encryption", "Password Required");
        return;
    }
    if (inputs.confirmation != inputs.password) {
        outcome.info("Password Error", "Password Dont Match");
        return;
    }
    platform::pdf::write_protected(document, output, inputs.password, progress);
    outcome.wrote(output);
    outcome.info("PDF Encrypted",
                 "Success!! The File is Encrypted. File Name: " + app::path_stem(line));
}

// The lines from `index` on, one per outcome.
app::JobOutcome encrypt_files_from(const ListInputs& inputs, qsizetype index,
                                   const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        if (index < inputs.lines.size()) {
            report_file(progress, index, inputs.lines.size());
            encrypt_line(inputs, inputs.lines[index], outcome, progress);
            outcome.then = [inputs, index](const platform::Progress& rest) {
                return encrypt_files_from(inputs, index + 1, rest);
            };
            return;
        }
        empty_list_and_passwords(outcome);
        outcome.completed = true;
    });
}

} // namespace

app::JobOutcome encrypt_files(const ListInputs& inputs, const platform::Progress& progress) {
    return encrypt_files_from(inputs, 0, progress);
}

namespace {

// Writes the unprotected copy of one listed file; true when the line is to turn green.
bool decrypt_line(const QString& line, const QString& password, app::JobOutcome& outcome,
                  const platform::Progress& progress) {
    const QString output = app::sibling_output_path(line, "_Decrypted.pdf");
    try {
        auto document = platform::pdf::Document::open(line);
        if (!document.is_encrypted())
            return false;
        try {
            platform::pdf::unlock_all_pages(document, password);
            platform::pdf::write_unprotected(document, output, progress);
            outcome.wrote(output);
            return true;
        } catch (const std::exception&) {
            outcome.error("PDF Decrypt", "The Password is Incorrect! Please try again");
        }
    } catch (const std::exception& error) {
        outcome.error("Error In File", QString("An error occurred: ") + error.what());
    }
    return false;
}

} // namespace

namespace {

// The lines from `index` on; an outcome ends after the first line that shows a box.
app::JobOutcome decrypt_files_from(const ListInputs& inputs, qsizetype index,
                                   const platform::Progress& progress) {
    app::JobOutcome outcome;
    const auto count = inputs.lines.size();
    for (qsizetype i = index; i < count; ++i) {
        report_file(progress, i, count);
        const QString& line = inputs.lines[i];
        if (!refused_as_empty(line, outcome) &&
            decrypt_line(line, inputs.password, outcome, progress))
            outcome.colour_line("listbox", static_cast<int>(i), "green");
        if (!outcome.boxes().empty()) {
            outcome.then = [inputs, i](const platform::Progress& rest) {
                return decrypt_files_from(inputs, i + 1, rest);
            };
            return outcome;
        }
    }
    outcome.clear("passwordM");
    outcome.clear("cpasswordM");
    outcome.info("PDF Decrypted", "Success!! The Password has been removed from the PDF");
    empty_list_and_passwords(outcome);
    outcome.completed = true;
    return outcome;
}

} // namespace

app::JobOutcome decrypt_files(const ListInputs& inputs, const platform::Progress& progress) {
    if (inputs.password.isEmpty()) {
        app::JobOutcome outcome;
        outcome.info("Password Decryption", "Password Required");
        empty_list_and_passwords(outcome);
        return outcome;
    }
    return decrypt_files_from(inputs, 0, progress);
}

} // namespace protect::multiple_files
