#include "split/split_run.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// Copying a part's pages and what goes with them takes seconds for a book: a stop asked before
// is heard there, before the writing starts, so a writing that would have failed is never
// begun and nothing is written.
TEST(SplitStop, APartHearsAStopWhileItsPagesAreCopied) {
    QTemporaryDir folder;
    const QString path = folder.filePath("a.pdf");
    fixtures::write_file(path, fixtures::labelled_pdf(40));
    auto source = split::Source::open(path);
    std::atomic_bool stop = true;
    EXPECT_THROW(split::write_part(source, {0, 20}, folder.filePath("missing/a_1_split.pdf"),
                                   platform::Progress({}, &stop)),
                 platform::Cancelled);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"a.pdf"});
}

} // namespace
