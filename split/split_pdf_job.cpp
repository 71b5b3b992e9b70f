/*
 * Turns the entries' texts into one of two kinds of split and reports the result as an outcome,
 * without touching a widget. A filled-in part count selects count mode, which writes its files in
 * one go; otherwise the page ranges are written one at a time. After each range the outcome
 * carries a continuation that resumes with the next set, so the open source and the entries have
 * to outlive the first call.
 */
#include "split/split_pdf_job.h"

#include "app_core/texts.h"
#include "app_core/whole_number.h"
#include "split/split_plan.h"
#include "split/split_run.h"

#include <array>
#include <memory>

namespace split::split_pdf {

namespace {

void clear_inputs(app::JobOutcome& outcome) {
    for (const app::WidgetName entry :
         {field::sset1startpage, field::sset2startpage, field::sset3startpage, field::sset1endpage,
          field::sset2endpage, field::sset3endpage, field::spfilename, field::noofpdf})
        outcome.clear(entry);
}

using Sets = std::array<RangeEntries, 3>;

// Range mode from set `set` on (files numbered after `written`). Each success box holds the
// run: the next set is tested and written only after it is dismissed, so an outcome ends there.
app::JobOutcome split_sets_from(const std::shared_ptr<Source>& source, const Sets& sets, int set,
                                int written, const platform::Progress& progress) {
    // The lambda advances this call's own copy of the set number; the continuation below takes its
    // value at that moment.
    return app::guarded_run([&](app::JobOutcome& outcome) {
        for (; set <= 3; ++set) {
            progress.stop_if_asked();
            const auto& entries = sets[static_cast<size_t>(set - 1)];
            const SetDecision decision = judge_set(entries.from, entries.to, source->page_count());
            // A skipped set uses up no file number: with sets 1 and 3 accepted and set 2 skipped,
            // the files are numbered 1 and 2.
            if (decision.verdict == SetVerdict::skip)
                continue;
            // A refusal ends the run: later sets are not looked at, the entries keep their texts
            // and the outcome is not marked completed. Files written for earlier sets stay.
            if (decision.verdict == SetVerdict::refuse) {
                outcome.error(app::Texts::tr("Split PDF"), app::Texts::tr("Invalid Page Numbers"));
                return;
            }
            const QString path = part_path(source->path, written + 1);
            write_part(*source, decision.pages, path, progress);
            outcome.wrote(path);
            outcome.info(set == 1 ? app::Texts::tr("Split PDF") : app::Texts::tr("Split Pages"),
                         app::Texts::tr("Success!! The file is split. File are saved as: ") + path);
            // Captured by value because this call's locals are gone when the continuation runs;
            // the shared pointer keeps the document open until then.
            outcome.then = [source, sets, set, written](const platform::Progress& rest) {
                return split_sets_from(source, sets, set + 1, written + 1, rest);
            };
            return;
        }
        // Reached once no set is left, also by a continuation that starts past set 3 or finds the
        // remaining sets skipped.
        clear_inputs(outcome);
        outcome.completed = true;
    });
}

// Exactly K parts; a K the pages cannot be cut into is refused with the tab's error box and
// the entries kept, so the user can correct it.
void run_count_mode(Source& source, const QString& parts, app::JobOutcome& outcome,
                    const platform::Progress& progress) {
    const std::int64_t part_count = app::whole_number(parts);
    const int page_count = source.page_count();
    // A source without pages passes this test on purpose, so that split_by_count reports it
    // instead of a message asking for a number from 1 to 0.
    if (page_count > 0 && !part_count_fits(part_count, page_count)) {
        outcome.error(app::Texts::tr("Split PDF"),
                      app::Texts::tr("Please enter a No. of PDFs from 1 to ") +
                          QString::number(page_count) + app::Texts::tr(", the page count"));
        return;
    }
    // Narrowing to int loses nothing, as the count is at most the page count here; with no pages,
    // split_by_count throws before using it.
    const QString last_path = split_by_count(
        source, static_cast<int>(part_count),
        [&](int longest_part) { outcome.print(QString::number(longest_part)); }, progress);
    outcome.wrote(last_path);
    outcome.info(app::Texts::tr("Split Pages"),
                 app::Texts::tr("Success!! PDF file Split Successfuly. New File Name:") +
                     last_path);
    clear_inputs(outcome);
    outcome.completed = true;
}

} // namespace

app::JobOutcome split_pdf(const SplitInputs& inputs, const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        if (inputs.source.isEmpty()) {
            outcome.error(app::Texts::tr("Split Pages"),
                          app::Texts::tr("File Error!! Please select a valid file"));
            return;
        }
        // Shared rather than local, since a range split may go on after this function has
        // returned.
        auto source = std::make_shared<Source>(Source::open(inputs.source));
        progress.stop_if_asked();
        // A part count wins over any ranges entered. Without one, set 1 with both entries empty
        // ends the job even if sets 2 or 3 are filled in, while a set 1 holding just a To goes on
        // and is skipped by judge_set.
        if (!inputs.parts.isEmpty()) {
            run_count_mode(*source, inputs.parts, outcome, progress);
        } else if (inputs.set1_from.isEmpty() && inputs.set1_to.isEmpty()) {
            outcome.info(app::Texts::tr("Split Pages"),
                         app::Texts::tr("Please Enter proper Start and End Page"));
            clear_inputs(outcome);
        } else {
            // Replaces the whole outcome, continuation included, starting at set 1 with no file
            // written yet.
            outcome = split_sets_from(source,
                                      {{{inputs.set1_from, inputs.set1_to},
                                        {inputs.set2_from, inputs.set2_to},
                                        {inputs.set3_from, inputs.set3_to}}},
                                      1, 0, progress);
        }
    });
}

} // namespace split::split_pdf
