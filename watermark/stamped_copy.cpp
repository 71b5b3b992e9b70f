/*
 * Makes the stamped document from what the user typed and writes it out, turning expected failures
 * into messages. The typed values are checked before the file is read, the range is fitted once
 * the page count is known, and only then are pages stamped. Writing is a separate step on the
 * document returned.
 */
#include "watermark/stamped_copy.h"

#include "app_core/whole_number.h"
#include "platform/pdf_protection.h"
#include "platform/pdf_writer.h"
#include "watermark/font_lookup.h"
#include "watermark/stamp_run.h"
#include "watermark/text_rules.h"

#include <QFileInfo>

namespace watermark {

QString description(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

std::variant<platform::pdf::Document, QString>
stamped_document(const StampRequest& request, const platform::Progress& progress) {
    const QString source = trim_unicode_space(request.source);
    const QString text = trim_unicode_space(request.text);
    if (source.isEmpty())
        return "File Error!! Please select a valid file";
    if (text.isEmpty())
        return "Please Enter Watermark Text";
    const auto start = app::to_whole_number(request.start);
    const auto end = app::to_whole_number(request.end);
    if (!start || !end)
        return "Invalid start/end page numbers";
    // Optional, so that it can be filled inside the try and still live after it.
    std::optional<platform::pdf::Document> document;
    try {
        progress.report("Reading " + QFileInfo(source).fileName(), 0, 0);
        document.emplace(platform::pdf::read_all_pages(source));
    } catch (const std::exception& error) {
        return "Could not open PDF:\n" + description(error);
    }
    const int page_count = document->page_count();
    if (page_count <= 0)
        return "This PDF has no pages.";
    // Outside the try blocks, so whatever this throws reaches the caller and is not turned into a
    // message here.
    progress.stop_if_asked();
    const PageRange range = range_in_document(*start, *end, page_count);
    try {
        // Only UndrawableText becomes a message; other exceptions pass through.
        stamp_range(*document, text, _hex_to_rgb01(request.colour), range, progress);
    } catch (const UndrawableText& error) {
        return description(error);
    }
    // The optional's content is an lvalue, so it has to be moved explicitly to avoid a copy.
    return std::move(*document);
}

std::optional<QString> write_failure(platform::pdf::Document& document, const QString& output,
                                     const QString& password, const platform::Progress& progress) {
    try {
        if (password.isEmpty())
            platform::pdf::write(document, output, platform::pdf::keeping_protection_of(document),
                                 progress);
        else
            platform::pdf::write_protected(document, output, password, progress);
    } catch (const std::exception& error) {
        return "Could not write output:\n" + description(error);
    }
    return std::nullopt;
}

} // namespace watermark
