/*
 * Runs one reduction from source to saved copy, recording in the outcome what the tab is to show.
 * The pictures and page contents are changed in the open document first, and write_reduced then
 * saves it.
 */
#include "split/reduce_size_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "platform/pdf_document.h"
#include "split/image_reduction.h"
#include "split/reduction.h"
#include "split/size_text.h"

#include <QFileInfo>

namespace split::reduce_size {

app::JobOutcome reduce_size(const ReduceInputs& inputs, const platform::Progress& progress) {
    return app::guarded_run([&](app::JobOutcome& outcome) {
        const QString output = app::given_or_sibling(inputs.output, inputs.source, "_reduced.pdf");
        progress.report("Reading " + QFileInfo(inputs.source).fileName(), 0, 0);
        auto document = platform::pdf::Document::open(inputs.source);
        reduce_images(document, inputs.images, progress);
        // This only sets up the new page streams; their data is read from the source during the
        // write.
        compress_page_contents(document, progress);
        progress.stop_if_asked();
        // The document is given away so that write_reduced can free it before reading the result
        // back. Nothing below is recorded if this throws.
        write_reduced(std::move(document), output, progress);
        outcome.wrote(output);
        outcome.set_text(field::rpdfsize,
                         "The reduced size is: " + megabytes_text(file_length(output)));
        outcome.info(app::Texts::tr("Reduce PDF Size"),
                     app::Texts::tr("File Size reduces successfuly. File stored as : ") + output);
        outcome.clear(field::rfilename);
        outcome.clear(field::pdfsize);
        outcome.completed = true;
    });
}

} // namespace split::reduce_size
