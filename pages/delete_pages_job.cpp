/*
 * Checks the typed ranges and, when they pass, writes the remaining pages of the source to a new
 * file, with messages and entries to clear gathered in a JobOutcome. Each failed check returns
 * early and leaves the entries as typed, so the user can correct them. The entries are emptied
 * after a successful write or a caught failure, and `completed` is set only on success.
 */
#include "pages/delete_pages_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "pages/page_deletion.h"
#include "pages/page_keeping.h"
#include "platform/pdf_document.h"

#include <exception>

namespace pages::delete_pages {

namespace {

// The source name is cleared as well, so the next run needs a file chosen again before it gets
// past the first check.
void empty_entries(app::JobOutcome& outcome) {
    for (const app::WidgetName entry :
         {field::set1startpage, field::set2startpage, field::set3startpage, field::set1endpage,
          field::set2endpage, field::set3endpage, field::dsfilename})
        outcome.clear(entry);
}

// A file without pages is no valid PDF. A source whose pages cannot be counted (one that needs
// a password) is left to the guarded block, which meets the same failure and shows it.
bool deletes_every_page(platform::pdf::Document& source, const DeletionRanges& ranges) {
    try {
        return kept_pages(ranges, source.page_count()).empty();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

app::JobOutcome delete_pages(const DeleteInputs& inputs, const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        if (inputs.source.isEmpty()) {
            outcome.error(app::Texts::tr("Delete Pages"),
                          app::Texts::tr("File Error!! Please select a valid file"));
            return;
        }
        const QString output = app::given_or_sibling(inputs.output, inputs.source, "_Updated.pdf");
        auto document = platform::pdf::Document::open(inputs.source);
        // Set 1 is required: with only set 2 filled in, the job ends here. One filled entry is
        // enough to pass, and the empty one then goes to range_bound like the unused entries of
        // sets 2 and 3.
        if (inputs.set1_from.isEmpty() && inputs.set1_to.isEmpty()) {
            outcome.info(app::Texts::tr("Delete Pages"),
                         app::Texts::tr("Please Enter proper Start and End Page"));
            return;
        }
        // Braced initialisation converts the entries in the order they are listed.
        const DeletionRanges ranges{{range_bound(inputs.set1_from), range_bound(inputs.set1_to)},
                                    {range_bound(inputs.set2_from), range_bound(inputs.set2_to)},
                                    {range_bound(inputs.set3_from), range_bound(inputs.set3_to)}};
        // Zero means that no set is reversed. Any other result is the set's number and fills %1,
        // so 2 reads as "(Set2)".
        if (const int set = first_reversed_set({{{inputs.set1_from, inputs.set1_to},
                                                 {inputs.set2_from, inputs.set2_to},
                                                 {inputs.set3_from, inputs.set3_to}}})) {
            outcome.error(
                app::Texts::tr("Delete Pages"),
                QString(
                    app::Texts::tr("Error!! (Set%1) From Page is greater than To Page. Nothing was "
                                   "deleted and no file was written."))
                    .arg(set));
            return;
        }
        // Needs the page count, so it can run only on the opened document, and it has to come
        // before the write so that no file is started.
        if (deletes_every_page(document, ranges)) {
            outcome.error(app::Texts::tr("Delete Pages"),
                          app::Texts::tr("Error!! The selected pages are all the pages of the "
                                         "file, and a PDF needs at least one page. No file was "
                                         "written."));
            return;
        }
        // Stands outside the try block, so an exception raised here is not shown as a file access
        // error and does not empty the entries.
        progress.stop_if_asked();
        try {
            write_kept_pages(document, ranges, output, progress);
            // Recorded only after the write has returned; a write that throws names no output
            // file.
            outcome.wrote(output);
            outcome.info(app::Texts::tr("Delete Pages"),
                         app::Texts::tr("Success!! Selected Page(s) Deleted. File saved as:") +
                             output);
            outcome.completed = true;
        } catch (const std::exception& error) {
            outcome.error(app::Texts::tr("Error Opening File"),
                          app::Texts::tr("An error occurred accessing the file: ") + error.what());
        }
        empty_entries(outcome);
    });
}

} // namespace pages::delete_pages
