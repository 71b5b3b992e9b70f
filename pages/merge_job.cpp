/*
 * Runs one merge and reports it as an outcome. An empty list or an empty first line ends early
 * with an error; otherwise the output path is settled, the files are joined and the success is
 * recorded.
 */
#include "pages/merge_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "pages/merge_files.h"

#include <exception>

namespace pages::merge {

app::JobOutcome merge_listed_files(const MergeInputs& inputs, const platform::Progress& progress) {
    app::JobOutcome outcome;
    // front() must not be called on an empty list, so an empty list becomes an empty string and
    // gets the same error as a blank first line.
    const QString first = inputs.lines.isEmpty() ? QString() : inputs.lines.front();
    if (first.isEmpty()) {
        outcome.error(app::Texts::tr("Merge Pages"),
                      app::Texts::tr("File Error!! Please select a valid file"));
        return outcome;
    }
    const QString output =
        app::given_or_own(inputs.output, [&] { return merged_file_path(first); });
    try {
        progress.stop_if_asked();
        // The clearing of the list is recorded only after this returns, so a failed merge leaves
        // the user's list as it was.
        merge_files(inputs.lines, output, progress);
        outcome.wrote(output);
        outcome.info(app::Texts::tr("PDF Merging"),
                     app::Texts::tr("Sucess!! Files Merged successfully and saved in same folder "
                                    "with name as -\"MergedFile\""));
        outcome.clear(field::mlistbox);
        outcome.completed = true;
    } catch (const std::exception& error) {
        outcome.error(app::Texts::tr("Error Opening File"),
                      app::Texts::tr("An error occurred opening one of the files: ") +
                          error.what());
    }
    return outcome;
}

} // namespace pages::merge
