#include "watermark/watermark_multiple_job.h"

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

namespace watermark::watermark_multiple {

namespace {

const QString title = "Watermark Pages";

QString description(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

// True when the copy was written. Unguarded stretches throw out of it, leaving the steps taken
// before in `outcome`.
bool stamp_one(const StampInputs& inputs, const QString& wmark, int filenumber,
               const platform::Progress& progress, app::JobOutcome& outcome) {
    const QString folder =
        app::given_or_own(inputs.output_folder, [] { return app::user_output_folder("Glorvane"); });
    const QString source = trim_unicode_space(inputs.source);
    const QString text = trim_unicode_space(wmark);
    auto refuse = [&](const QString& message) {
        outcome.colour_line(field::watermark_list, filenumber, "red");
        outcome.error(title, message);
        return false;
    };
    if (source.isEmpty())
        return refuse("File Error!! Please select a valid file");
    if (text.isEmpty())
        return refuse("Please Enter Watermark Text");
    const auto start = app::to_whole_number(inputs.start);
    const auto end = app::to_whole_number(inputs.end);
    if (!start || !end)
        return refuse("Invalid start/end page numbers");
    // Opened afresh for every text, so no earlier text's stamps reach this output.
    std::optional<platform::pdf::Document> document;
    try {
        progress.report("Reading " + QFileInfo(source).fileName(), 0, 0);
        document.emplace(platform::pdf::read_all_pages(source));
    } catch (const std::exception& error) {
        return refuse("Could not open PDF:\n" + description(error));
    }
    const int page_count = document->page_count();
    if (page_count <= 0)
        return refuse("This PDF has no pages.");
    progress.stop_if_asked();
    const PageRange range = range_in_document(*start, *end, page_count);
    try {
        stamp_range(*document, text, _hex_to_rgb01(inputs.colour), range, progress);
    } catch (const UndrawableText& error) {
        return refuse(description(error));
    }

    const QString output =
        folder + QDir::separator() + app::path_stem(source) + "-" + safe_mark(text) + ".pdf";
    const QString waterpass = trim_unicode_space(inputs.password);
    try {
        if (waterpass.isEmpty())
            platform::pdf::write(*document, output, platform::pdf::keeping_protection_of(*document),
                                 progress);
        else
            platform::pdf::write_protected(*document, output, waterpass, progress);
    } catch (const std::exception& error) {
        return refuse("Could not write output:\n" + description(error));
    }
    outcome.wrote(output);
    outcome.colour_line(field::watermark_list, filenumber, "green");
    return true;
}

} // namespace

app::JobOutcome watermark_text(const StampInputs& inputs, const QString& wmark, int filenumber,
                               const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        outcome.completed = stamp_one(inputs, wmark, filenumber, progress, outcome);
    });
}

namespace {

// The texts from `index` on; an outcome ends after the first text refused with a box.
app::JobOutcome watermark_texts_from(const StampInputs& inputs, const QStringList& texts, int index,
                                     const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        const auto count = static_cast<int>(texts.size());
        for (int i = index; i < count; ++i) {
            const QString step = "File " + platform::counted(i + 1) + " of " +
                                 platform::counted(count) + ": Watermark '" + texts[i] + "'";
            progress.report(step, i, count);
            if (!stamp_one(inputs, texts[i], i, progress.within(step), outcome)) {
                outcome.then = [inputs, texts, i](const platform::Progress& rest) {
                    return watermark_texts_from(inputs, texts, i + 1, rest);
                };
                return;
            }
        }
        for (const app::WidgetName entry : {field::wrepmfilename, field::water_start_mpage,
                                            field::water_end_mpage, field::water_text})
            outcome.clear(entry);
        outcome.info("Multiple Watermark", "Complete!");
        outcome.completed = true;
    });
}

} // namespace

app::JobOutcome watermark_texts(const StampInputs& inputs, const QStringList& texts,
                                const platform::Progress& progress) {
    if (texts.isEmpty()) {
        app::JobOutcome outcome;
        outcome.error("Multiple Watermark", "Please add at least one watermark text.");
        return outcome;
    }
    return watermark_texts_from(inputs, texts, 0, progress);
}

} // namespace watermark::watermark_multiple
