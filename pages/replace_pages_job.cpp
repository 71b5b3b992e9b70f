/*
 * Replaces pages of a base file in place and reports the run as an outcome. Under a lock on the
 * base it saves the untouched copy if asked, opens both documents, checks the four page numbers
 * against the page counts, swaps pages in memory and only then rewrites the file. A refused number
 * is traced back to its entry, so that the form can focus it.
 */
#include "pages/replace_pages_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "app_core/whole_number.h"
#include "pages/page_replacement.h"
#include "pages/replacement_mapping.h"
#include "pages/rewrite_lock.h"
#include "pages/untouched_copy.h"
#include "platform/pdf_document.h"

#include <exception>
#include <optional>

namespace pages::replace_pages {

namespace {

// The base is rewritten only once its copy is saved: a copy that cannot be saved (a full disk)
// stops the replace with a box that says why. Returns false when the replace must stop.
bool write_copy_of_base(const QString& base, std::optional<UntouchedCopy>& copy,
                        app::JobOutcome& outcome) {
    // This opening only tests that the base can be read; the document is dropped at once.
    try {
        platform::pdf::Document::open(base);
    } catch (const std::exception& error) {
        // A base that cannot be read stops silently at its opening, as users know it.
        outcome.print(QString("Error: ") + error.what());
        // True lets the run go on without a copy, leaving it to the opening in replace_pages to
        // meet the unreadable base.
        return true;
    }
    const QString path = app::sibling_output_path(base, "_original.pdf");
    try {
        // This has a try of its own so that a failed copy gets its own message, and the path is
        // recorded as written only once the copy exists.
        copy.emplace(base, path);
    } catch (const std::exception& error) {
        outcome.error(app::Texts::tr("Replace Pages"),
                      app::Texts::tr("Error!! Cannot save the copy ") + path +
                          app::Texts::tr(": ") + error.what() +
                          app::Texts::tr("\nThe base file was not changed."));
        return false;
    }
    outcome.wrote(path);
    return true;
}

app::WidgetName entry_of(ReplaceField failing) {
    switch (failing) {
    case ReplaceField::start:
        return field::repl_start_page;
    case ReplaceField::end:
        return field::repl_end_page;
    case ReplaceField::from:
        return field::repl_from_page;
    // Leaves the switch for the final return, so the function has a result on every path.
    case ReplaceField::to:
        break;
    }
    return field::repl_to_page;
}

// The base path is not cleared, so another replace on the same base can follow at once.
void empty_after_success(app::JobOutcome& outcome) {
    for (const app::WidgetName entry :
         {field::repl_start_page, field::repl_end_page, field::rep_from_filename,
          field::repl_from_page, field::repl_to_page})
        outcome.clear(entry);
    outcome.clear(field::totalfrompages);
    outcome.focus(field::repl_start_page);
}

} // namespace

app::JobOutcome replace_pages(const ReplaceInputs& inputs, const platform::Progress& progress) {
    // A return inside the lambda ends the run with whatever the outcome holds by then; completed
    // is set only on its last line.
    return app::guarded_run([&](app::JobOutcome& outcome) {
        if (inputs.base.isEmpty() || inputs.replacement.isEmpty()) {
            outcome.error(app::Texts::tr("Replace Pages"),
                          app::Texts::tr("File Error!! Please select a valid file"));
            return;
        }
        // Declared before the copy and so destroyed after it: the lock is held through the saving
        // of the copy, the rewrite and the copy's own destruction.
        const RewriteLock lock(inputs.base, progress);
        std::optional<UntouchedCopy> copy;
        if (inputs.keep_untouched_copy && !write_copy_of_base(inputs.base, copy, outcome))
            return;
        // The order decides which problem ends the run when several inputs are bad: the base's
        // range is converted first, then both files are opened, then the other range is converted.
        ReplaceNumbers numbers;
        numbers.start = app::whole_number(inputs.start);
        numbers.end = app::whole_number(inputs.end);
        auto base = platform::pdf::Document::open(inputs.base);
        const int base_count = base.page_count();
        auto replacement = platform::pdf::Document::open(inputs.replacement);
        const int replacement_count = replacement.page_count();
        numbers.from = app::whole_number(inputs.from);
        numbers.to = app::whole_number(inputs.to);
        // The mapping below is built only from numbers that passed this check.
        if (const auto failing = first_invalid_field(numbers, base_count, replacement_count)) {
            outcome.error(app::Texts::tr("Page Error"), app::Texts::tr("Invalid Page Number"));
            outcome.focus(entry_of(*failing));
            return;
        }
        // This changes the base in memory only, so a stop or failure before the write leaves the
        // file on disk as it was.
        apply_replacement(base, replacement,
                          replacement_mapping(numbers, base_count, replacement_count), progress);
        progress.stop_if_asked();
        write_in_place(base, inputs.base, progress);
        // Empty when no copy was asked for or the base failed its test opening. The copy is told
        // of the rewrite only after the write has returned, never for one that threw.
        if (copy)
            copy->base_rewritten();
        outcome.wrote(inputs.base);
        outcome.info(app::Texts::tr("Replace Pages"),
                     app::Texts::tr("Success!! Selected Page(s) Replace. File saved as:") +
                         inputs.base);
        empty_after_success(outcome);
        outcome.completed = true;
    });
}

} // namespace pages::replace_pages
