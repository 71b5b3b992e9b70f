#include "bench/driver_commands.h"
#include "platform/pdf_document.h"
#include "protect/single_file_job.h"
#include "protect/workbook_batch_job.h"

#include <QString>
#include <iostream>

namespace driver {

namespace {

void print_page_count(const Arguments& arguments) {
    auto document = platform::pdf::Document::open(argument_text(arguments[0]));
    std::cout << document.page_count() << std::endl;
}

// As Encrypt File with OUT for the sibling output; the password is typed once, so it is its
// own confirmation.
void encrypt(const Arguments& arguments) {
    const QString password = QString::fromUtf8(read_password_line());
    finish(protect::single_file::encrypt_file(
        {argument_text(arguments[0]), password, password, argument_text(arguments[1])}, {}));
}

void decrypt(const Arguments& arguments) {
    const QString password = QString::fromUtf8(read_password_line());
    finish(protect::single_file::decrypt_file(
               {argument_text(arguments[0]), password, argument_text(arguments[1])}, {}),
           "The document has no password");
}

// The workbook batch with OUTDIR in place of the user output folder; prints the summary.
void batch(const Arguments& arguments) {
    const auto outcome = protect::workbook_batch::encrypt_workbook_files(
        {argument_text(arguments[0]), argument_text(arguments[1])}, {});
    finish(outcome);
    std::cout << outcome.boxes().back().message.toStdString() << std::endl;
}

} // namespace

std::vector<Command> protect_commands() {
    return {
        {"pages", "IN", 1, 1, print_page_count},
        {"encrypt", "IN OUT   (password: first line of standard input)", 2, 2, encrypt},
        {"decrypt", "IN OUT   (password: first line of standard input)", 2, 2, decrypt},
        {"batch", "WORKBOOK OUTDIR", 2, 2, batch},
    };
}

} // namespace driver
