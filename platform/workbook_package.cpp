/*
 * Holds a workbook file as one string of bytes and passes the zip work on it to the workbook
 * module. Package::open reads and checks the file once; the part queries and save_with then work
 * on those bytes without going back to the file. Saving builds a new package and leaves the one in
 * memory as it was.
 */
#include "platform/workbook_package.h"

#include "platform/atomic_save.h"
#include "platform/workbook_error.h"
#include "platform/workbook_module.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

namespace platform::workbook {

Package Package::open(const QString& path) {
    const WorkbookModule& module = workbook_module();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw WorkbookError(file.errorString().toStdString() + ": " +
                            QDir::toNativeSeparators(path).toStdString());
    // Tested before readAll, so an oversized file is never read into memory. The module's check
    // then applies the same limit to the inflated size.
    if (static_cast<std::uint64_t>(file.size()) > max_inflated_bytes)
        throw WorkbookError("The workbook is larger than 256 MB");
    Package package;
    package.bytes_ = file.readAll().toStdString();
    package.path_ = path;
    // Runs before the package is returned, so callers only get one that passed the check.
    module.check_package(package.bytes_);
    return package;
}

bool Package::has_part(const std::string& name) const {
    return workbook_module().has_part(bytes_, name);
}

std::string Package::part(const std::string& name) const {
    return workbook_module().part(bytes_, name);
}

void Package::save_with(const QString& path,
                        const std::map<std::string, std::string>& replaced) const {
    // The whole new package is built before the save starts, so a failure in the zip work happens
    // before anything is written.
    const std::string package = workbook_module().with_parts(bytes_, replaced);
    save_atomically(path, [&](QIODevice& out) {
        if (out.write(package.data(), static_cast<qint64>(package.size())) !=
            static_cast<qint64>(package.size()))
            throw WorkbookError(out.errorString().toStdString());
    });
}

} // namespace platform::workbook
