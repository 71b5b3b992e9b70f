#include "protect/batch_rows.h"

#include "platform/pdf_protection.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <deque>
#include <exception>
#include <future>
#include <iostream>
#include <thread>

namespace protect {

using platform::workbook::Mark;

namespace {

void report_failure(const QString& file_name, const QString& reason) {
    std::cout << "Failed to encrypt " << file_name.toStdString() << ": " << reason.toStdString()
              << std::endl;
}

// Encrypts one found file; empty text on success, else why it failed. An empty password
// would give a file that opens without one, and a workbook kept in the output folder would
// have its sources replaced: both are failures.
// A stop asked while it writes leaves no file and is thrown on.
QString encrypt_one(const QString& source, const QString& output, const QString& password,
                    const platform::Progress& progress) {
    if (password.isEmpty())
        return "Password Required";
    if (password.contains(QChar(0)))
        return "the password holds a null character";
    const QString original = QFileInfo(source).canonicalFilePath();
    if (!original.isEmpty() && original == QFileInfo(output).canonicalFilePath())
        return "the output would replace its source";
    try {
        auto document = platform::pdf::read_all_pages(source);
        platform::pdf::write_protected(document, output, password, progress);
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

QString link_refusal(const QString& source, const QDir& workbook_folder) {
    const QFileInfo file(source);
    if (!file.isSymLink())
        return {};
    const QString folder = workbook_folder.canonicalPath();
    if (file.canonicalFilePath().startsWith(folder + '/'))
        return {};
    return "the name is a link out of the workbook's folder";
}

namespace {

// One row as the batch will report it: a mark, a failure text to print, or a pending encryption.
struct RowOutcome {
    qint64 done; // data rows before this one
    int sheet_row;
    QString file_name;
    QString output;
    bool missing = false;
    std::shared_future<QString> failure;
};

std::shared_future<QString> ready(const QString& failure) {
    std::promise<QString> promise;
    promise.set_value(failure);
    return promise.get_future().share();
}

void report_row(RowOutcome& outcome, platform::workbook::WorkbookMarks& marks,
                BatchCounts& counts) {
    if (outcome.missing) {
        marks.fill(outcome.sheet_row, 1, Mark::red);
        ++counts.not_found_count;
        return;
    }
    const QString failure = outcome.failure.get();
    if (failure.isEmpty()) {
        marks.fill(outcome.sheet_row, 1, Mark::green);
        ++counts.encrypted_count;
    } else {
        report_failure(outcome.file_name, failure);
        marks.fill(outcome.sheet_row, 1, Mark::red);
        ++counts.not_found_count;
    }
}

} // namespace

BatchCounts encrypt_listed_files(const platform::workbook::Sheet& sheet,
                                 const QString& workbook_path,
                                 const std::function<QString()>& output_folder,
                                 platform::workbook::WorkbookMarks& marks,
                                 const platform::Progress& progress) {
    // Files are encrypted on every core, while marks, counts and printed lines follow the rows in
    // sheet order, each after its file is complete. Rows naming the same output run one after
    // the other, so the later row's file is the one that stays, as in a row-by-row run.
    const auto in_flight_limit = std::max(1u, std::thread::hardware_concurrency());
    BatchCounts counts;
    std::deque<RowOutcome> in_flight;
    const auto row_count = static_cast<qint64>(sheet.rows.size()) - 1;
    // The count follows the oldest row still at work, so it moves on as rows are finished.
    auto report_front = [&] {
        progress.report("Encrypting row " + platform::counted(in_flight.front().done + 1) + " of " +
                            platform::counted(row_count),
                        in_flight.front().done, row_count);
        report_row(in_flight.front(), marks, counts);
        in_flight.pop_front();
    };
    const QDir workbook_folder = QFileInfo(workbook_path).dir();
    for (std::size_t k = 1; k < sheet.rows.size(); ++k) {
        progress.stop_if_asked();
        const auto& row = sheet.rows[k];
        const QString name = row.text(0);
        RowOutcome outcome{static_cast<qint64>(k) - 1, row.sheet_row, name + ".pdf", {}, false, {}};
        const QDir folder(output_folder());
        const QString source = workbook_folder.filePath(outcome.file_name);
        QString refusal = name_refusal(name);
        if (!refusal.isEmpty()) {
            outcome.failure = ready(refusal);
        } else if (!QFileInfo::exists(source)) {
            outcome.missing = true;
        } else if (refusal = link_refusal(source, workbook_folder); !refusal.isEmpty()) {
            outcome.failure = ready(refusal);
        } else {
            outcome.output = QDir::toNativeSeparators(folder.filePath(outcome.file_name));
            while (std::any_of(in_flight.begin(), in_flight.end(), [&](const RowOutcome& earlier) {
                return earlier.output == outcome.output;
            }))
                report_front();
            outcome.failure = std::async(std::launch::async, encrypt_one, source, outcome.output,
                                         row.text(1), progress.without_reports())
                                  .share();
        }
        in_flight.push_back(std::move(outcome));
        while (in_flight.size() > in_flight_limit)
            report_front();
    }
    while (!in_flight.empty())
        report_front();
    return counts;
}

QString batch_summary(const BatchCounts& counts) {
    return QString("Encryption completed:\nFiles Encrypted: %1\nFiles Not Found: %2")
        .arg(counts.encrypted_count)
        .arg(counts.not_found_count);
}

} // namespace protect
