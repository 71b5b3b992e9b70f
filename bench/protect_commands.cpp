#include "bench/driver_commands.h"
#include "platform/pdf_document.h"
#include "platform/workbook_marks.h"
#include "platform/workbook_reader.h"
#include "protect/batch_rows.h"
#include "protect/encryption.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <iostream>

namespace driver {

namespace {

QString path_argument(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

void print_page_count(const Arguments& arguments) {
    auto document = platform::pdf::Document::open(path_argument(arguments[0]));
    std::cout << document.page_count() << std::endl;
}

void encrypt(const Arguments& arguments) {
    const QString password = QString::fromUtf8(read_password_line());
    if (password.isEmpty())
        throw std::runtime_error("Password Required");
    auto document = protect::read_all_pages(path_argument(arguments[0]));
    protect::write_protected(document, path_argument(arguments[1]), password);
}

void decrypt(const Arguments& arguments) {
    const QString password = QString::fromUtf8(read_password_line());
    auto document = platform::pdf::Document::open(path_argument(arguments[0]));
    if (!document.is_encrypted())
        throw std::runtime_error("The document has no password");
    protect::unlock_all_pages(document, password);
    protect::write_unprotected(document, path_argument(arguments[1]));
}

// The workbook batch with OUTDIR in place of the user output folder; prints the summary.
void batch(const Arguments& arguments) {
    const QString workbook = path_argument(arguments[0]);
    const QString output_folder = path_argument(arguments[1]);
    auto package = platform::workbook::Package::open(workbook);
    const auto sheet = platform::workbook::read_first_sheet(package);
    if (sheet.column_count < 2)
        throw std::runtime_error("Excel file must have at least two columns!");
    auto marks = platform::workbook::WorkbookMarks::load(std::move(package), workbook);
    const auto counts = protect::encrypt_listed_files(
        sheet, workbook,
        [&] {
            if (!QFileInfo::exists(output_folder) && !QDir().mkpath(output_folder))
                throw std::runtime_error("Cannot create the folder " + arguments[1]);
            return output_folder;
        },
        marks);
    marks.save();
    std::cout << protect::batch_summary(counts).toStdString() << std::endl;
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
