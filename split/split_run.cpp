#include "split/split_run.h"

#include "app_core/output_paths.h"
#include "keeping/kept_pages.h"
#include "platform/atomic_save.h"
#include "platform/job_stages.h"
#include "platform/pdf_writer.h"

#include <stdexcept>
#include <string>

namespace split {

Source Source::open(const QString& path) {
    auto document = platform::pdf::Document::open(path);
    auto pages = document.pages();
    return Source{.path = path, .document = std::move(document), .pages = std::move(pages)};
}

QString part_path(const QString& source_path, int file_number) {
    return app::sibling_output_path(source_path, "_" + QString::number(file_number) + "_split.pdf");
}

namespace {

// The pages of `part` in a new document, keeping what the source's document holds.
platform::pdf::Document part_document(Source& source, const Part& part,
                                      const platform::Progress& progress) {
    const auto first = source.pages.begin() + part.first;
    return keeping::kept_pages_document(source.document, {first, first + part.count}, progress);
}

// A failure leaves no part behind: the message says so, unless it already does.
std::string nothing_written(const std::string& failure) {
    return failure.ends_with("nothing was written") ? failure : failure + "; no part was written";
}

} // namespace

void write_part(Source& source, const Part& part, const QString& path,
                const platform::Progress& progress) {
    auto output = part_document(source, part, progress);
    platform::pdf::write(output, path, platform::pdf::keeping_protection_of(source.document),
                         progress);
}

QString split_by_count(Source& source, int part_count,
                       const std::function<void(int longest_part)>& announce,
                       const platform::Progress& progress) {
    if (source.page_count() == 0)
        throw std::runtime_error("The source has no pages; nothing was split");
    const auto parts = count_mode_parts(source.page_count(), part_count);
    announce(parts.front().count);
    // Every part is written before any takes its name: a failure leaves none.
    platform::SaveBatch batch;
    QString last_path;
    int file_number = 0;
    try {
        for (const Part& part : parts) {
            last_path = part_path(source.path, ++file_number);
            const auto count = static_cast<qint64>(parts.size());
            const auto stage = platform::stage_of(progress, file_number - 1, count)
                                   .within("File " + platform::counted(file_number) + " of " +
                                           platform::counted(count));
            auto output = part_document(source, part, stage);
            platform::pdf::write(output, batch, last_path,
                                 platform::pdf::keeping_protection_of(source.document), stage);
        }
        batch.commit();
    } catch (const std::exception& failure) {
        throw std::runtime_error(nothing_written(failure.what()));
    }
    return last_path;
}

} // namespace split
