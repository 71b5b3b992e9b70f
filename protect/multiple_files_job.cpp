/*
 * Works through the listed PDFs and describes the result as `JobOutcome`s instead of touching
 * widgets. A run is a chain: an outcome with lines still to come carries in `then` a function that
 * goes on from the next index. Encrypting makes one outcome per line, while decrypting goes on
 * through the lines until one shows a box. Past the last line, both empty the list and the
 * passwords and set `completed`.
 */
#include "protect/multiple_files_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "platform/pdf_protection.h"
#include "protect/protection_checks.h"

namespace protect::multiple_files {

namespace {

void empty_list_and_passwords(app::JobOutcome& outcome) {
    outcome.clear(field::listbox);
    outcome.clear(field::passwordM);
    outcome.clear(field::cpasswordM);
}

// An empty list line gets the file-error box and is passed over.
bool refused_as_empty(const QString& line, app::JobOutcome& outcome) {
    return protect::refused_as_empty(line, "PDF Encription File", outcome);
}

// Names the current line but counts the finished ones: index 0 of 3 reads "File 1 of 3" with 0
// done.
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
    // Reading comes before the password check, so an unreadable file ends the run without a
    // password box for this line. Refused passwords write nothing here, yet the run still goes on
    // to the next line.
    auto document = platform::pdf::read_all_pages(line);
    if (!passwords_accepted(inputs.password, inputs.confirmation, outcome))
        return;
    platform::pdf::write_protected(document, output, inputs.password, progress);
    outcome.wrote(output);
    outcome.info(app::Texts::tr("PDF Encrypted"),
                 app::Texts::tr("Success!! The File is Encrypted. File Name: ") +
                     app::path_stem(line));
}

// The lines from `index` on, one per outcome.
app::JobOutcome encrypt_files_from(const ListInputs& inputs, qsizetype index,
                                   const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        if (index < inputs.lines.size()) {
            report_file(progress, index, inputs.lines.size());
            encrypt_line(inputs, inputs.lines[index], outcome, progress);
            // Set only after the line returns normally: an exception skips this and so leaves no
            // next step. `inputs` is captured by value because the function outlives this call.
            outcome.then = [inputs, index](const platform::Progress& rest) {
                return encrypt_files_from(inputs, index + 1, rest);
            };
            return;
        }
        // An empty list comes straight here, with no box.
        empty_list_and_passwords(outcome);
        outcome.completed = true;
    });
}

} // namespace

app::JobOutcome encrypt_files(const ListInputs& inputs, const platform::Progress& progress) {
    return encrypt_files_from(inputs, 0, progress);
}

namespace {

// The lines from `index` on; an outcome ends after the first line that shows a box.
app::JobOutcome decrypt_files_from(const ListInputs& inputs, qsizetype index,
                                   const platform::Progress& progress) {
    app::JobOutcome outcome;
    const auto count = inputs.lines.size();
    for (qsizetype i = index; i < count; ++i) {
        report_file(progress, i, count);
        const QString& line = inputs.lines[i];
        // A file that is not encrypted is neither written nor coloured and shows no box, so the
        // loop goes on.
        if (!refused_as_empty(line, outcome) &&
            write_decrypted(line, inputs.password, app::sibling_output_path(line, "_Decrypted.pdf"),
                            outcome, progress))
            outcome.colour_line(field::listbox, static_cast<int>(i), "green");
        // With three lines and a box at i = 1, this outcome ends there and `then` resumes at 2, so
        // no line is done twice.
        if (!outcome.boxes().empty()) {
            outcome.then = [inputs, i](const platform::Progress& rest) {
                return decrypt_files_from(inputs, i + 1, rest);
            };
            return outcome;
        }
    }
    outcome.clear(field::passwordM);
    outcome.clear(field::cpasswordM);
    outcome.info(app::Texts::tr("PDF Decrypted"),
                 app::Texts::tr("Success!! The Password has been removed from the PDF"));
    empty_list_and_passwords(outcome);
    outcome.completed = true;
    return outcome;
}

} // namespace

app::JobOutcome decrypt_files(const ListInputs& inputs, const platform::Progress& progress) {
    // Checked once, before any file is opened: without a password the list is emptied too and no
    // `then` is set, so no line is tried.
    if (app::JobOutcome outcome; !decryption_password_given(inputs.password, outcome)) {
        empty_list_and_passwords(outcome);
        return outcome;
    }
    return decrypt_files_from(inputs, 0, progress);
}

} // namespace protect::multiple_files
