#include "watermark/watermark_pages_job.h"

#include "app_core/output_paths.h"
#include "app_core/whole_number.h"
#include "platform/pdf_protection.h"
#include "platform/pdf_writer.h"
#include "watermark/font_lookup.h"
#include "watermark/stamp_run.h"
#include "watermark/text_rules.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <optional>

namespace watermark::watermark_pages {

namespace {

const QString title = "Watermark Pages";

QString description(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

} // namespace

app::JobOutcome watermark_pages(const WatermarkInputs& inputs, const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        const QString source = trim_unicode_space(inputs.source);
        // The tab's own output folder is made first, before any check.
        const QString output = app::given_or_own(inputs.output, [&] {
            return app::user_output_folder("Glorvane") + QDir::separator() +
                   app::path_stem(source) + "_watermark.pdf";
        });
        const QString text = trim_unicode_space(inputs.text);
        if (source.isEmpty()) {
            outcome.error(title, "File Error!! Please select a valid file");
            return;
        }
        if (text.isEmpty()) {
            outcome.error(title, "Please Enter Watermark Text");
            return;
        }
        const auto start = app::to_whole_number(inputs.start);
        const auto end = app::to_whole_number(inputs.end);
        if (!start || !end) {
            outcome.error(title, "Invalid start/end page numbers");
            return;
        }
        std::optional<platform::pdf::Document> document;
        try {
            progress.report("Reading " + QFileInfo(source).fileName(), 0, 0);
            document.emplace(platform::pdf::read_all_pages(source));
        } catch (const std::exception& error) {
            outcome.error(title, "Could not open PDF:\n" + description(error));
            return;
        }
        const int page_count = document->page_count();
        if (page_count <= 0) {
            outcome.error(title, "This PDF has no pages.");
            return;
        }
        progress.stop_if_asked();
        const PageRange range = range_in_document(*start, *end, page_count);
        try {
            stamp_range(*document, text, _hex_to_rgb01(inputs.colour), range, progress);
        } catch (const UndrawableText& error) {
            outcome.error(title, description(error));
            return;
        }
        try {
            platform::pdf::write(*document, output, platform::pdf::keeping_protection_of(*document),
                                 progress);
        } catch (const std::exception& error) {
            outcome.error(title, "Could not write output:\n" + description(error));
            return;
        }
        outcome.wrote(output);
        outcome.info(title, "Success! Selected page(s) watermarked.\nFile saved as:\n" + output);
        for (const app::WidgetName entry : {field::wrepfilename, field::water_start_page,
                                            field::water_end_page, field::water_single_text})
            outcome.clear(entry);
        outcome.completed = true;
    });
}

} // namespace watermark::watermark_pages
