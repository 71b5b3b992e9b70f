#include "pages/merge_files.h"

#include "keeping/form_page_appender.h"
#include "keeping/kept_document.h"
#include "platform/job_stages.h"
#include "platform/pdf_document.h"
#include "platform/pdf_writer.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace pages {

QString merged_file_path(const QString& first_listed) {
    QString parent = QDir::toNativeSeparators(QFileInfo(first_listed).path());
    if (!parent.endsWith(QDir::separator()))
        parent += QDir::separator();
    return parent + "MergedFile.pdf";
}

void merge_files(const QStringList& inputs, const QString& output,
                 const platform::Progress& progress) {
    using platform::pdf::Document;
    // Copied pages refer to their sources until the write: keep every source alive until then.
    std::vector<Document> sources;
    sources.reserve(static_cast<size_t>(inputs.size()));
    auto merged = Document::empty();
    keeping::FormPageAppender appender(merged);
    keeping::KeptDocument kept(merged.qpdf());
    // One bar: the files fill its first half, the writing its second.
    const auto reading = platform::share_of(progress, 0, 500);
    for (const auto& path : inputs) {
        const auto number = static_cast<qint64>(sources.size()) + 1;
        reading.report("Merging file " + platform::counted(number) + " of " +
                           platform::counted(inputs.size()),
                       number - 1, inputs.size());
        auto& source = sources.emplace_back(Document::open(path));
        kept.carry(source.qpdf(), appender.append(source, source.pages(), reading), reading);
    }
    kept.finish(progress);
    // The first protected input's restrictions hold for the whole merged file.
    auto protection = std::find_if(sources.begin(), sources.end(),
                                   [](const Document& source) { return source.is_encrypted(); });
    platform::pdf::write(merged, output,
                         protection == sources.end()
                             ? std::function<void(QPDFWriter&)>{}
                             : platform::pdf::keeping_protection_of(*protection),
                         platform::share_of(progress, 500, 1000));
}

} // namespace pages
