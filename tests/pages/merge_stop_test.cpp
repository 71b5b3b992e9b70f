#include "pages/merge_files.h"
#include "pages/page_deletion.h"
#include "tests/pages/page_folder.h"

#include <QStringList>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A progress that asks for a stop from the first report `stops_here` accepts on; the report
// that asks is still passed on, as a Cancel press comes while the job runs on.
struct StopPoint {
    const char* name;
    std::function<bool(const QString& text, qint64 done, int reports)> stops_here;
};

class Stopper {
  public:
    explicit Stopper(const StopPoint& point)
        : progress_(
              [this, point](const QString& text, qint64 done, qint64) {
                  ++reports_;
                  if (point.stops_here(text, done, reports_))
                      stop_ = true;
              },
              &stop_) {}

    const platform::Progress& progress() const { return progress_; }
    bool asked() const { return stop_; }

  private:
    std::atomic_bool stop_ = false;
    int reports_ = 0;
    platform::Progress progress_;
};

// Three files of many pages merged; the bar runs from 0 to 1000 over the whole job.
class MergeStop : public testing::TestWithParam<StopPoint> {
  protected:
    PageFolder folder_;
    QStringList inputs_{folder_.pdf("a.pdf", 120), folder_.pdf("b.pdf", 120),
                        folder_.pdf("c.pdf", 120)};
};

TEST_P(MergeStop, EndsCancelledAndWritesNothing) {
    Stopper stopper(GetParam());
    EXPECT_THROW(pages::merge_files(inputs_, folder_.path("MergedFile.pdf"), stopper.progress()),
                 platform::Cancelled);
    EXPECT_TRUE(stopper.asked());
    EXPECT_EQ(folder_.files(), (QStringList{"a.pdf", "b.pdf", "c.pdf"}));
}

INSTANTIATE_TEST_SUITE_P(
    Points, MergeStop,
    testing::Values(
        StopPoint{"at_the_first_report", [](const QString&, qint64, int) { return true; }},
        StopPoint{"as_the_last_file_is_read",
                  [](const QString& text, qint64, int) { return text == "Merging file 3 of 3"; }},
        StopPoint{"as_the_writing_starts",
                  [](const QString& text, qint64, int) { return text.startsWith("Writing"); }},
        StopPoint{"half_way_through_the_writing",
                  [](const QString& text, qint64 done, int) {
                      return text.startsWith("Writing") && done >= 750;
                  }},
        StopPoint{"after_five_reports",
                  [](const QString&, qint64, int reports) { return reports == 5; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Copying a file's pages and what goes with them takes seconds for a book: a stop asked on the
// last file's report is heard there, before the writing starts, so a writing that would have
// failed is never begun.
TEST(StopBeforeWriting, MergeHearsAStopWhileTheLastFileIsCopied) {
    PageFolder folder;
    Stopper stopper({"on_the_only_file", [](const QString&, qint64, int) { return true; }});
    EXPECT_THROW(pages::merge_files({folder.pdf("a.pdf", 40)}, folder.path("missing/out.pdf"),
                                    stopper.progress()),
                 platform::Cancelled);
}

TEST(StopBeforeWriting, DeletionHearsAStopWhileTheKeptPagesAreCopied) {
    PageFolder folder;
    auto source = platform::pdf::Document::open(folder.pdf("a.pdf", 40));
    std::atomic_bool stop = true;
    EXPECT_THROW(pages::write_kept_pages(source, {{1, 2}, {}, {}}, folder.path("missing/out.pdf"),
                                         platform::Progress({}, &stop)),
                 platform::Cancelled);
}

} // namespace
