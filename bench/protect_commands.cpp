#include "bench/driver_commands.h"
#include "platform/pdf_document.h"
#include "protect/encryption.h"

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

} // namespace

std::vector<Command> protect_commands() {
    return {
        {"pages", "IN", 1, 1, print_page_count},
        {"encrypt", "IN OUT   (password: first line of standard input)", 2, 2, encrypt},
        {"decrypt", "IN OUT   (password: first line of standard input)", 2, 2, decrypt},
    };
}

} // namespace driver
