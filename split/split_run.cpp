/*
 * Opens a source and writes runs of its pages to numbered files beside it. Count mode plans its
 * parts first, announces the longest, then writes them in order; range mode calls write_part
 * itself for each accepted set.
 */
#include "split/split_run.h"

#include "app_core/output_paths.h"
#include "keeping/kept_pages.h"
#include "platform/job_stages.h"

#include <stdexcept>

namespace split {

Source Source::open(const QString& path) {
    auto document = platform::pdf::Document::open(path);
    // Fetched before the document is moved into the result; in the braces below, the move would
    // come first.
    auto pages = document.pages();
    return Source{.path = path, .document = std::move(document), .pages = std::move(pages)};
}

QString part_path(const QString& source_path, int file_number) {
    return app::sibling_output_path(source_path, "_" + QString::number(file_number) + "_split.pdf");
}

void write_part(Source& source, const Part& part, const QString& path,
                const platform::Progress& progress) {
    // The part must lie within the page list, as nothing here checks it; judge_set and
    // count_mode_parts both keep to that.
    const auto first = source.pages.begin() + part.first;
    keeping::write_kept_pages(source.document, {first, first + part.count}, path, progress);
}

QString split_by_count(Source& source, int part_count,
                       const std::function<void(int longest_part)>& announce,
                       const platform::Progress& progress) {
    if (source.page_count() == 0)
        throw std::runtime_error("The source has no pages; nothing was split");
    const auto parts = count_mode_parts(source.page_count(), part_count);
    // The first part is the longest, because longer parts come first.
    announce(parts.front().count);
    QString last_path;
    int file_number = 0;
    for (const Part& part : parts) {
        last_path = part_path(source.path, ++file_number);
        const auto count = static_cast<qint64>(parts.size());
        // File numbers start at 1 but stages at 0, hence the minus one.
        write_part(source, part, last_path,
                   platform::stage_of(progress, file_number - 1, count)
                       .within("File " + platform::counted(file_number) + " of " +
                               platform::counted(count)));
    }
    return last_path;
}

} // namespace split
