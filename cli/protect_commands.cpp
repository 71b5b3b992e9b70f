/*
 * Runs the commands pages, encrypt, decrypt and batch by handing their words to the document and
 * protection jobs. For encrypt and decrypt the password comes through the functions that
 * run_command puts into the call, so nothing is read until the handler asks for it; batch takes
 * its passwords from the workbook. Results go to standard output, and a handler reports failure by
 * throwing, which run_command turns into one line on standard error and an exit status.
 */
#include "cli/command.h"
#include "platform/pdf_document.h"
#include "protect/single_file_job.h"
#include "protect/workbook_batch_job.h"

#include <QCoreApplication>
#include <QString>
#include <iostream>
#include <stdexcept>
#include <string>

namespace cli {

namespace {

// The path is opened without a password. The output is a single JSON object: a document of 12
// pages prints {"pages": 12}.
void print_page_count(const Invocation& call) {
    // Counted before anything is printed: a locked file fails with nothing on standard output.
    const int page_count =
        platform::pdf::Document::open(text_argument(call.arguments[0])).page_count();
    std::cout << "{\"pages\": " << page_count << "}" << std::endl;
}

// As Encrypt File with OUT for the sibling output; typed at a terminal the password is asked
// twice and two different typings are refused as the tab refuses them.
void encrypt(const Invocation& call) {
    // The first call reads the line and run_command keeps it for the rest of the command.
    const QString password = call.password();
    // Away from a terminal this is the kept password again, so a pipe needs to hold the password
    // only once. At a terminal it is a second typing after the prompt "Again: ".
    const QString confirmation = call.confirmation();
    // Both typings are passed on uncompared: the job does the comparing, so the message is the
    // same as in the window.
    finish(protect::single_file::encrypt_file({text_argument(call.arguments[0]), password,
                                               confirmation, text_argument(call.arguments[1])},
                                              call.progress),
           call.progress);
}

void decrypt(const Invocation& call) {
    // No confirmation is asked for, since a mistyped password simply fails to open the file. The
    // text given to finish is the one the command's help quotes for an input that has no password.
    finish(protect::single_file::decrypt_file({text_argument(call.arguments[0]), call.password(),
                                               text_argument(call.arguments[1])},
                                              call.progress),
           call.progress, "The document has no password");
}

// The workbook batch with OUTDIR in place of the user output folder; prints the summary. A row
// that was not encrypted fails the command, so scripts can tell.
void batch(const Invocation& call) {
    // Filled by the job through the pointer passed below, so it has to outlive that call and is
    // read only after finish has returned.
    protect::BatchCounts counts;
    const auto outcome =
        finish(protect::workbook_batch::encrypt_workbook_files(
                   {text_argument(call.arguments[0]), text_argument(call.arguments[1])},
                   call.progress, &counts),
               call.progress);
    // The summary is the message of the last box in the outcome. It is printed before the counts
    // are checked, so a script gets it on standard output even when the command then fails.
    std::cout << outcome.boxes().back().message.toStdString() << std::endl;
    // The total is the sum of both counts: with 2 not found and 5 encrypted the message reads "2
    // of 7 listed files were not encrypted", and the exit status is 1. The files that were
    // encrypted stay written.
    if (counts.not_found_count > 0)
        throw std::runtime_error(std::to_string(counts.not_found_count) + " of " +
                                 std::to_string(counts.not_found_count + counts.encrypted_count) +
                                 " listed files were not encrypted");
}

} // namespace

// reads_password makes usage_line show the password options. For encrypt and decrypt, output 1
// names OUT, which run_command compares with the input before the handler runs and so before a
// password is asked for. The pages command writes no file and batch takes a folder as its second
// word, so neither sets files.
std::vector<Command> protect_commands() {
    return {
        {.name = "pages",
         .synopsis = "IN",
         .summary = QT_TRANSLATE_NOOP("Glorvane", "print the page count of a PDF as JSON"),
         .details =
             QT_TRANSLATE_NOOP("Glorvane", "Prints {\"pages\": N}, the number of pages of IN."),
         .example = "glorvane pages report.pdf",
         .argument_count_min = 1,
         .argument_count_max = 1,
         .run = print_page_count},
        {.name = "encrypt",
         .synopsis = "IN OUT",
         .summary = QT_TRANSLATE_NOOP("Glorvane",
                                      "write a copy of a PDF protected with a password (AES-256)"),
         .details = QT_TRANSLATE_NOOP(
             "Glorvane", "Writes OUT: every page, outline and form field of IN, protected with "
                         "AES-256;\nthe password opens it. An empty password is refused "
                         "(\"Password Required\"). Typed at a\nterminal it is asked twice, and two "
                         "different typings are refused (\"Password Dont Match\")."),
         .example = "printf '%s\\n' \"$secret\" | glorvane encrypt report.pdf report_Encrypted.pdf",
         .argument_count_min = 2,
         .argument_count_max = 2,
         .reads_password = true,
         .files = FileArguments{.output = 1},
         .run = encrypt},
        {.name = "decrypt",
         .synopsis = "IN OUT",
         .summary =
             QT_TRANSLATE_NOOP("Glorvane", "write a copy of a protected PDF without its password"),
         .details = QT_TRANSLATE_NOOP(
             "Glorvane", "Opens IN with the password and writes OUT without protection. A file "
                         "without a password\nfails (\"The document has no password\"), a wrong "
                         "password fails before anything is written."),
         .example = "glorvane decrypt --password-file key.txt report_Encrypted.pdf "
                    "report_Decrypted.pdf",
         .argument_count_min = 2,
         .argument_count_max = 2,
         .reads_password = true,
         .files = FileArguments{.output = 1},
         .run = decrypt},
        {.name = "batch",
         .synopsis = "WORKBOOK OUTDIR",
         .summary = QT_TRANSLATE_NOOP(
             "Glorvane", "encrypt the PDFs a workbook lists, each with its own password"),
         .details = QT_TRANSLATE_NOOP(
             "Glorvane",
             "WORKBOOK (.xlsx) has a header row, then one row per file: the PDF's name "
             "without \".pdf\"\n(the file lies beside the workbook) and its password. "
             "Each file is written encrypted\ninto OUTDIR (created when missing); the "
             "workbook is saved back with each name\nfilled green (done) or red (missing "
             "or failed). Prints the summary; the status is 1 when any listed file was\nnot "
             "encrypted."),
         .example = "glorvane batch ~/files/list.xlsx ~/Documents/Glorvane-Encrypt",
         .argument_count_min = 2,
         .argument_count_max = 2,
         .run = batch},
    };
}

} // namespace cli
