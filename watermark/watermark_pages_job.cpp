/*
 * Stamps one text on a range of pages and saves the copy, reporting through a JobOutcome. The
 * output path is settled first, then the document is stamped, then written. Either of the last two
 * steps can end the job with a box, leaving the entries filled for another try; only a written
 * file empties them and sets `completed`.
 */
#include "watermark/watermark_pages_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "watermark/stamped_copy.h"
#include "watermark/text_rules.h"

#include <QDir>

namespace watermark::watermark_pages {

app::JobOutcome watermark_pages(const WatermarkInputs& inputs, const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        // The tab's own output folder is made first, before any check.
        const QString output = app::given_or_own(inputs.output, [&] {
            // "plan.pdf" becomes "plan_watermark.pdf" in that folder.
            return app::user_output_folder("Glorvane") + QDir::separator() +
                   app::path_stem(trim_unicode_space(inputs.source)) + "_watermark.pdf";
        });
        auto stamped = stamped_document(
            {inputs.source, inputs.text, inputs.start, inputs.end, inputs.colour}, progress);
        if (const auto* refusal = std::get_if<QString>(&stamped)) {
            outcome.error(box_title, *refusal);
            return;
        }
        // A value here is the failure's message, and an empty result means the file was written.
        // The `{}` is an empty password: this tab offers no protection.
        if (const auto failure =
                write_failure(std::get<platform::pdf::Document>(stamped), output, {}, progress)) {
            outcome.error(box_title, *failure);
            return;
        }
        outcome.wrote(output);
        outcome.info(box_title,
                     app::Texts::tr("Success! Selected page(s) watermarked.\nFile saved as:\n") +
                         output);
        for (const app::WidgetName entry : {field::wrepfilename, field::water_start_page,
                                            field::water_end_page, field::water_single_text})
            outcome.clear(entry);
        outcome.completed = true;
    });
}

} // namespace watermark::watermark_pages
