#include "protect/batch_rows.h"

#include "protect/encryption.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <iostream>

namespace protect {

using platform::workbook::Mark;

namespace {

QString cell_text(const platform::workbook::Row& row, std::size_t column) {
    return column < row.cells.size() ? row.cells[column] : QString();
}

void report_failure(const QString& file_name, const QString& reason) {
    std::cout << "Failed to encrypt " << file_name.toStdString() << ": " << reason.toStdString()
              << std::endl;
}

// Encrypts one found file; empty text on success, else why it failed. An empty password
// would give a file that opens without one, and a workbook kept in the output folder would
// have its sources replaced: both are failures.
QString encrypt_one(const QString& source, const QString& output, const QString& password) {
    if (password.isEmpty())
        return "Password Required";
    const QString original = QFileInfo(source).canonicalFilePath();
    if (!original.isEmpty() && original == QFileInfo(output).canonicalFilePath())
        return "the output would replace its source";
    try {
        auto document = read_all_pages(source);
        write_protected(document, output, password);
        return {};
    } catch (const std::exception& error) {
        const QString reason = QString::fromUtf8(error.what());
        return reason.isEmpty() ? QString("unknown failure") : reason;
    }
}

} // namespace

QString name_refusal(const QString& name) {
    if (QDir::isAbsolutePath(name) || name.startsWith('/') || name.startsWith('\\'))
        return "the name is an absolute path";
    if (name.contains(':'))
        return "the name holds a drive";
    if (name.contains('/') || name.contains('\\'))
        return "the name holds a folder separator";
    if (name == "..")
        return "the name is a parent folder step";
    if (name.contains(QChar(0)))
        return "the name holds a null character";
    return {};
}

BatchCounts encrypt_listed_files(const platform::workbook::Sheet& sheet,
                                 const QString& workbook_path,
                                 const std::function<QString()>& output_folder,
                                 platform::workbook::WorkbookMarks& marks) {
    BatchCounts counts;
    const QDir workbook_folder = QFileInfo(workbook_path).dir();
    for (std::size_t k = 1; k < sheet.rows.size(); ++k) {
        const auto& row = sheet.rows[k];
        const QString name = cell_text(row, 0);
        const QString file_name = name + ".pdf";
        const QDir folder(output_folder());
        QString failure = name_refusal(name);
        const QString source = workbook_folder.filePath(file_name);
        if (failure.isEmpty() && !QFileInfo::exists(source)) {
            marks.fill(row.sheet_row, 1, Mark::red);
            ++counts.not_found_count;
            continue;
        }
        if (failure.isEmpty())
            failure = encrypt_one(source, QDir::toNativeSeparators(folder.filePath(file_name)),
                                  cell_text(row, 1));
        if (failure.isEmpty()) {
            marks.fill(row.sheet_row, 1, Mark::green);
            ++counts.encrypted_count;
        } else {
            report_failure(file_name, failure);
            marks.fill(row.sheet_row, 1, Mark::red);
            ++counts.not_found_count;
        }
    }
    return counts;
}

QString batch_summary(const BatchCounts& counts) {
    return QString("Encryption completed:\nFiles Encrypted: %1\nFiles Not Found: %2")
        .arg(counts.encrypted_count)
        .arg(counts.not_found_count);
}

} // namespace protect
