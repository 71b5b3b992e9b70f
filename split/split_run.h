#pragma once

#include "platform/pdf_document.h"
#include "platform/progress.h"
#include "split/split_plan.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <vector>

// Writing the files of a split.
namespace split {

// The source, opened once; its pages are fetched at once, so a file whose pages cannot be
// read (one that needs a password, a broken page tree) fails here, before any output.
struct Source {
    QString path;
    platform::pdf::Document document;
    std::vector<QPDFPageObjectHelper> pages;

    static Source open(const QString& path);
    int page_count() const { return static_cast<int>(pages.size()); }
};

// The output with running number `file_number` beside the source: report_1_split.pdf.
QString part_path(const QString& source_path, int file_number);

// Writes the pages of `part` into a new document at `path`, keeping the document (see
// keeping::write_kept_pages).
void write_part(Source& source, const Part& part, const QString& path,
                const platform::Progress& progress = {});

struct RangeEntries {
    QString from;
    QString to;
};

// Count mode, `part_count` near-equal parts (see count_mode_parts, which it needs to fit):
// `announce` receives the pages of the longest part before anything is written. Returns the
// last path written; throws when the source has no pages.
QString split_by_count(Source& source, int part_count,
                       const std::function<void(int longest_part)>& announce,
                       const platform::Progress& progress = {});

} // namespace split
