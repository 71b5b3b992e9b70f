/*
 * Makes the stamped copies and records in a JobOutcome what the tab is to show. watermark_texts
 * turns away an empty list and starts watermark_texts_from at index 0, which calls stamp_one for
 * one text after another. Each text is stamped on a document made anew from the source, so a copy
 * carries one text only. A refused text ends the outcome, with a continuation for the texts after
 * it.
 */
#include "watermark/watermark_multiple_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "watermark/stamped_copy.h"
#include "watermark/text_rules.h"

#include <QDir>

namespace watermark::watermark_multiple {

namespace {

// True when the copy was written. Unguarded stretches throw out of it, leaving the steps taken
// before in `outcome`.
bool stamp_one(const StampInputs& inputs, const QString& wmark, int filenumber,
               const platform::Progress& progress, app::JobOutcome& outcome) {
    // Comes before the stamping, so an exception here leaves the line uncoloured and no box
    // recorded.
    const QString folder =
        app::given_or_own(inputs.output_folder, [] { return app::user_output_folder("Glorvane"); });
    // Returns false so that a refusal can be recorded and returned in one statement.
    auto refuse = [&](const QString& message) {
        outcome.colour_line(field::watermark_list, filenumber, "red");
        outcome.error(box_title, message);
        return false;
    };
    auto stamped =
        stamped_document({inputs.source, wmark, inputs.start, inputs.end, inputs.colour}, progress);
    // The variant holds either a refusal message or the document, so std::get below is reached
    // only with a document.
    if (const auto* refusal = std::get_if<QString>(&stamped))
        return refuse(*refusal);
    // For "plan.pdf" and " Draft 2 " the name is "plan-Draft_2.pdf". The text is trimmed before
    // safe_mark, which would otherwise turn the outer spaces into "_".
    const QString output = folder + QDir::separator() +
                           app::path_stem(trim_unicode_space(inputs.source)) + "-" +
                           safe_mark(trim_unicode_space(wmark)) + ".pdf";
    if (const auto failure = write_failure(std::get<platform::pdf::Document>(stamped), output,
                                           trim_unicode_space(inputs.password), progress))
        return refuse(*failure);
    outcome.wrote(output);
    outcome.colour_line(field::watermark_list, filenumber, "green");
    return true;
}

} // namespace

app::JobOutcome watermark_text(const StampInputs& inputs, const QString& wmark, int filenumber,
                               const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        // An exception from stamp_one skips this assignment, so `completed` is set true only after
        // a written copy.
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
            // `i` counts the texts already dealt with, while the step's wording counts from 1: the
            // second of five reports 1 of 5 as "File 2 of 5".
            progress.report(step, i, count);
            if (!stamp_one(inputs, texts[i], i, progress.within(step), outcome)) {
                // Everything is captured by value because the continuation runs after this call's
                // arguments may be gone. A refusal at index 1 of four texts resumes at 2. After a
                // refusal of the last text it starts at `count`, skips the loop and goes straight
                // to the closing steps below.
                outcome.then = [inputs, texts, i](const platform::Progress& rest) {
                    return watermark_texts_from(inputs, texts, i + 1, rest);
                };
                return;
            }
        }
        // The list is not emptied, so its coloured lines still show which texts were written and
        // which refused.
        for (const app::WidgetName entry : {field::wrepmfilename, field::water_start_mpage,
                                            field::water_end_mpage, field::water_text})
            outcome.clear(entry);
        outcome.info(app::Texts::tr("Multiple Watermark"), app::Texts::tr("Complete!"));
        outcome.completed = true;
    });
}

} // namespace

app::JobOutcome watermark_texts(const StampInputs& inputs, const QStringList& texts,
                                const platform::Progress& progress) {
    // Checked here and not in watermark_texts_from, where having no texts left is a normal way to
    // finish.
    if (texts.isEmpty()) {
        app::JobOutcome outcome;
        outcome.error(app::Texts::tr("Multiple Watermark"),
                      app::Texts::tr("Please add at least one watermark text."));
        return outcome;
    }
    return watermark_texts_from(inputs, texts, 0, progress);
}

} // namespace watermark::watermark_multiple
