/*
 * Runs the Merge tab's handler on 450 pages to check that the event loop keeps turning during the
 * job, and that cancelling leaves the folder and the list untouched. The fixture builds the tab
 * and lists three files through a scripted dialog. Each test then sets the script's on_progress
 * callback before it starts the handler, and afterwards inspects the recorded boxes, the folder
 * and the list.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "app/handlers.h"
#include "pages/merge.h"
#include "tests/pages/page_folder.h"

#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using app::seam::Box;
using app::seam::BoxKind;
namespace tab = pages::merge;

// Three files of a few hundred pages in all, listed in the Merge tab.
class LongMerge : public testing::Test {
  protected:
    void SetUp() override {
        app::create_fonts();
        tab::build(&frame_);
        // The answer must be in place before openfilem asks for files.
        script_.answer_files(
            {folder_.pdf("a.pdf", 150), folder_.pdf("b.pdf", 150), folder_.pdf("c.pdf", 150)});
        tab::openfilem();
    }

    QWidget frame_;
    PageFolder folder_;
    app::seam::Script script_;
};

TEST_F(LongMerge, TheWindowTurnsWhileTheFilesAreMergedAndTheBoxIsTodays) {
    QStringList steps;
    // Reports that repeat the last text are folded into one step. Returning false lets the job go
    // on.
    script_.on_progress = [&](const QString& text, qint64, qint64) {
        if (steps.isEmpty() || steps.back() != text)
            steps.append(text);
        return false;
    };
    int turns_while_running = 0;
    QTimer timer;
    // A timer of 0 ms fires whenever the event loop is free. Turns count only after the first
    // progress report and before the closing box, so a handler that blocked the loop in between
    // would leave the count at 0.
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { turns_while_running += !steps.isEmpty() && script_.boxes.empty(); });
    timer.start(0);

    app::run_handler(tab::mergeFile);

    EXPECT_GT(turns_while_running, 0);
    EXPECT_EQ(script_.boxes,
              (std::vector<Box>{{BoxKind::information, "PDF Merging",
                                 "Sucess!! Files Merged successfully and saved in same folder "
                                 "with name as -\"MergedFile\""}}));
    // Three files of 150 pages each.
    EXPECT_EQ(fixtures::shown_page_numbers(folder_.path("MergedFile.pdf")).size(), 450u);
    EXPECT_EQ(tab::mlistbox->count(), 0);
    EXPECT_TRUE(steps.contains("Merging file 2 of 3"));
    EXPECT_TRUE(steps.contains("Writing MergedFile.pdf"));
}

struct CancelCase {
    const char* name;
    // Matched as a prefix, so "Merging file 2" catches "Merging file 2 of 3".
    const char* cancelled_at; // the first step whose report presses Cancel
};

class LongMergeCancel : public LongMerge, public testing::WithParamInterface<CancelCase> {};

TEST_P(LongMergeCancel, LeavesNoFileBehindOneBoxAndTheListAsItWas) {
    // Returning true stands for the Cancel press. The lambda needs no capture because GetParam is
    // static.
    script_.on_progress = [](const QString& text, qint64, qint64) {
        return text.startsWith(GetParam().cancelled_at);
    };
    testing::internal::CaptureStderr();
    app::run_handler(tab::mergeFile);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    EXPECT_EQ(script_.boxes,
              (std::vector<Box>{{BoxKind::information, "Merge Files", "The job was cancelled."}}));
    // The full listing also rules out a half-written or temporary file, not just MergedFile.pdf.
    EXPECT_EQ(folder_.files(), (QStringList{"a.pdf", "b.pdf", "c.pdf"}));
    EXPECT_EQ(tab::mlistbox->count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongMergeCancel,
                         testing::Values(CancelCase{"while_reading", "Merging file 2"},
                                         CancelCase{"while_writing", "Writing"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
