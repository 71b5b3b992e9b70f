#include "app/page_count.h"

#include "app_core/texts.h"

#include "app/long_job.h"
#include "platform/pdf_document.h"

#include <QFileInfo>

namespace app {

int read_page_count(const QString& path) {
    int page_count = 0;
    // Short next to any job, so it offers no Cancel.
    run_long_job(
        Texts::tr("Select a File"),
        [&](const platform::Progress& progress) {
            progress.report(Texts::tr("Reading %1").arg(QFileInfo(path).fileName()), 0, 0);
            page_count = platform::pdf::Document::open(path).page_count();
        },
        false);
    return page_count;
}

} // namespace app
