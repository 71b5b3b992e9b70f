#include "pages/replace_pages_job.h"

#include "app/output_paths.h"
#include "app/whole_number.h"
#include "pages/page_replacement.h"
#include "pages/replacement_mapping.h"
#include "platform/pdf_document.h"

#include <exception>

namespace pages::replace_pages {

namespace {

void write_copy_of_base(const QString& base, app::JobOutcome& outcome) {
    const QString copy = app::sibling_output_path(base, "_original.pdf");
    try {
        write_untouched_copy(base, copy);
        outcome.wrote(copy);
    } catch (const std::exception& error) {
        outcome.print(QString("Error: ") + error.what());
    }
}

QString entry_of(ReplaceField field) {
    switch (field) {
    case ReplaceField::start:
        return "repl_start_page";
    case ReplaceField::end:
        return "repl_end_page";
    case ReplaceField::from:
        return "repl_from_page";
    case ReplaceField::to:
        break;
    }
    return "repl_to_page";
}

void empty_after_success(app::JobOutcome& outcome) {
    for (const char* entry : {"repl_start_page", "repl_end_page", "rep_from_filename",
                              "repl_from_page", "repl_to_page"})
        outcome.clear(entry);
    outcome.clear("totalfrompages");
    outcome.focus("repl_start_page");
}

} // namespace

app::JobOutcome replace_pages(const ReplaceInputs& inputs, const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        if (inputs.base.isEmpty() || inputs.replacement.isEmpty()) {
            outcome.error("Replace Pages", "File Error!! Please select a valid file");
            return;
        }
        if (inputs.keep_untouched_copy)
            write_copy_of_base(inputs.base, outcome);
        ReplaceNumbers numbers;
        numbers.start = app::whole_number(inputs.start);
        numbers.end = app::whole_number(inputs.end);
        auto base = platform::pdf::Document::open(inputs.base);
        const int base_count = base.page_count();
        auto replacement = platform::pdf::Document::open(inputs.replacement);
        const int replacement_count = replacement.page_count();
        numbers.from = app::whole_number(inputs.from);
        numbers.to = app::whole_number(inputs.to);
        if (const auto field = first_invalid_field(numbers, base_count, replacement_count)) {
            outcome.error("Page Error", "Invalid Page Number");
            outcome.focus(entry_of(*field));
            return;
        }
        apply_replacement(base, replacement,
                          replacement_mapping(numbers, base_count, replacement_count));
        progress.stop_if_asked();
        write_in_place(base, inputs.base, progress);
        outcome.wrote(inputs.base);
        outcome.info("Replace Pages",
                     "Success!! Selected Page(s) Replace. File saved as:" + inputs.base);
        empty_after_success(outcome);
        outcome.completed = true;
    });
}

} // namespace pages::replace_pages
