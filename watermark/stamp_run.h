#pragma once

#include "platform/progress.h"
#include "watermark/stamp_colour.h"

#include <QString>
#include <cstdint>

namespace platform::pdf {
class Document;
}

namespace watermark {

// Pages counted from 1, both ends included.
struct PageRange {
    int start = 1;
    int end = 1;
    bool operator==(const PageRange&) const = default;
};

// A typed range brought into a document of `page_count` pages (at least 1): each end into
// 1 to page_count, the two swapped when the start comes after the end.
PageRange range_in_document(std::int64_t start, std::int64_t end, int page_count);

// Stamps `text` (trimmed, not empty) in `base_rgb` on the pages of `range`, in place, so the
// document keeps everything else it holds: outlines, form fields, labels, metadata.
// `progress` hears "Watermarking page 340 of 2,000", counted through the range.
void stamp_range(platform::pdf::Document& document, const QString& text, const Rgb& base_rgb,
                 const PageRange& range, const platform::Progress& progress = {});

} // namespace watermark
