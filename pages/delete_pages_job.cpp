#include "pages/delete_pages_job.h"

#include "app_core/output_paths.h"
#include "pages/page_deletion.h"
#include "pages/page_keeping.h"
#include "platform/pdf_document.h"

#include <exception>

namespace pages::delete_pages {

namespace {

void empty_entries(app::JobOutcome& outcome) {
    for (const app::WidgetName entry :
         {field::set1startpage, field::set2startpage, field::set3startpage, field::set1endpage,
          field::set2endpage, field::set3endpage, field::dsfilename})
        outcome.clear(entry);
}

} // namespace

app::JobOutcome delete_pages(const DeleteInputs& inputs, const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        if (inputs.source.isEmpty()) {
            outcome.error("Delete Pages", "File Error!! Please select a valid file");
            return;
        }
        const QString output = app::given_or_sibling(inputs.output, inputs.source, "_Updated.pdf");
        auto document = platform::pdf::Document::open(inputs.source);
        if (inputs.set1_from.isEmpty() && inputs.set1_to.isEmpty()) {
            outcome.info("Delete Pages", "Please Enter proper Start and End Page");
            return;
        }
        // Braced initialisation converts the entries in the order they are listed.
        const DeletionRanges ranges{{range_bound(inputs.set1_from), range_bound(inputs.set1_to)},
                                    {range_bound(inputs.set2_from), range_bound(inputs.set2_to)},
                                    {range_bound(inputs.set3_from), range_bound(inputs.set3_to)}};
        progress.stop_if_asked();
        try {
            write_kept_pages(document, ranges, output, progress);
            outcome.wrote(output);
            outcome.info("Delete Pages",
                         "Success!! Selected Page(s) Deleted. File saved as:" + output);
            outcome.completed = true;
        } catch (const std::exception& error) {
            outcome.error("Error Opening File",
                          QString("An error occurred accessing the file: ") + error.what());
        }
        empty_entries(outcome);
    });
}

} // namespace pages::delete_pages
