// The page operations on one PDF, through the jobs the tabs and the command line run: delete a
// page, merge the file with itself, split it in two, and replace a page of a copy by its first.
// A damaged file must end a job with its failure, never worse.
#include "app_core/job_outcome.h"
#include "fuzz/input_file.h"
#include "pages/delete_pages_job.h"
#include "pages/merge_job.h"
#include "pages/replace_pages_job.h"
#include "platform/job_stack.h"
#include "split/split_pdf_job.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString source = fuzz::input_file("in.pdf", data, size);
    const QString base = fuzz::input_file("base.pdf", data, size);
    const platform::Progress progress;
    // On the stack the program gives its jobs: the depths it lets through need it.
    platform::run_on_job_stack([&] {
        pages::delete_pages::delete_pages({.source = source,
                                           .set1_from = "2",
                                           .set1_to = "2",
                                           .output = fuzz::folder_path("deleted.pdf")},
                                          progress);
        pages::merge::merge_listed_files(
            {.lines = {source, source}, .output = fuzz::folder_path("merged.pdf")}, progress);
        app::run_rest(split::split_pdf::split_pdf({.source = source, .parts = "2"}, progress),
                      progress);
        pages::replace_pages::replace_pages(
            {.base = base, .replacement = source, .start = "1", .end = "1", .from = "1", .to = "1"},
            progress);
    });
    return 0;
}
