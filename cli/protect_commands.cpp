#include "cli/command.h"
#include "platform/pdf_document.h"
#include "platform/pdf_error.h"
#include "platform/workbook_marks.h"
#include "platform/workbook_reader.h"
#include "protect/batch_rows.h"
#include "protect/encryption.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <iostream>

namespace cli {

namespace {

void print_page_count(const Invocation& call) {
    auto document = platform::pdf::Document::open(text_argument(call.arguments[0]));
    std::cout << "{\"pages\": " << document.page_count() << "}" << std::endl;
}

void encrypt(const Invocation& call) {
    auto document = protect::read_all_pages(text_argument(call.arguments[0]));
    const QString password = call.password();
    if (password.isEmpty())
        throw std::runtime_error("Password Required");
    protect::write_protected(document, text_argument(call.arguments[1]), password);
}

void decrypt(const Invocation& call) {
    const QString password = call.password();
    if (password.isEmpty())
        throw std::runtime_error("Password Required");
    auto document = platform::pdf::Document::open(text_argument(call.arguments[0]));
    if (!document.is_encrypted())
        throw std::runtime_error("The document has no password");
    try {
        protect::unlock_all_pages(document, password);
    } catch (const platform::pdf::WrongPassword&) {
        throw std::runtime_error("The Password is Incorrect! Please try again");
    }
    protect::write_unprotected(document, text_argument(call.arguments[1]));
}

// The workbook batch with OUTDIR in place of the user output folder; prints the summary.
void batch(const Invocation& call) {
    const QString workbook = text_argument(call.arguments[0]);
    const QString output_folder = text_argument(call.arguments[1]);
    auto package = platform::workbook::Package::open(workbook);
    const auto sheet = platform::workbook::read_first_sheet(package);
    if (sheet.column_count < 2)
        throw std::runtime_error("Excel file must have at least two columns!");
    auto marks = platform::workbook::WorkbookMarks::load(std::move(package), workbook);
    const auto counts = protect::encrypt_listed_files(
        sheet, workbook,
        [&] {
            if (!QFileInfo::exists(output_folder) && !QDir().mkpath(output_folder))
                throw std::runtime_error("Cannot create the folder " + call.arguments[1]);
            return output_folder;
        },
        marks);
    marks.save();
    std::cout << protect::batch_summary(counts).toStdString() << std::endl;
}

} // namespace

std::vector<Command> protect_commands() {
    return {
        {.name = "pages",
         .synopsis = "IN",
         .summary = "print the page count of a PDF as JSON",
         .details = "Prints {\"pages\": N}, the number of pages of IN.",
         .example = "glorvane pages report.pdf",
         .argument_count_min = 1,
         .argument_count_max = 1,
         .run = print_page_count},
        {.name = "encrypt",
         .synopsis = "IN OUT",
         .summary = "write a copy of a PDF protected with a password (AES-256)",
         .details = "Writes OUT: every page, outline and form field of IN, protected with "
                    "AES-256;\nthe password opens it. An empty password is refused "
                    "(\"Password Required\").",
         .example = "printf '%s\\n' \"$secret\" | glorvane encrypt report.pdf report_Encrypted.pdf",
         .argument_count_min = 2,
         .argument_count_max = 2,
         .reads_password = true,
         .run = encrypt},
        {.name = "decrypt",
         .synopsis = "IN OUT",
         .summary = "write a copy of a protected PDF without its password",
         .details = "Opens IN with the password and writes OUT without protection. A file "
                    "without a password\nfails (\"The document has no password\"), a wrong "
                    "password fails before anything is written.",
         .example = "glorvane decrypt --password-file key.txt report_Encrypted.pdf "
                    "report_Decrypted.pdf",
         .argument_count_min = 2,
         .argument_count_max = 2,
         .reads_password = true,
         .run = decrypt},
        {.name = "batch",
         .synopsis = "WORKBOOK OUTDIR",
         .summary = "encrypt the PDFs a workbook lists, each with its own password",
         .details = "WORKBOOK (.xlsx) has a header row, then one row per file: the PDF's name "
                    "without \".pdf\"\n(the file lies beside the workbook) and its password. "
                    "Each file is written encrypted\ninto OUTDIR (created when missing); the "
                    "workbook is saved back with each name\nfilled green (done) or red (missing "
                    "or failed). Prints the summary.",
         .example = "glorvane batch ~/files/list.xlsx ~/Documents/Glorvane-Encrypt",
         .argument_count_min = 2,
         .argument_count_max = 2,
         .run = batch},
    };
}

} // namespace cli
