/*
 * Checks how app::run_long_job, run_job and run_handler treat the user while work is going on:
 * events still handled, input held back, cancelling, failures and closing the window. An
 * app::seam::Script, where one is set up, stands in for the user: its on_progress answers reports,
 * true meaning cancel, and it records the boxes and questions. A cancel reaches the work later, as
 * platform::Cancelled, so the tests compare what the work had done by then. Where the real dialogs
 * are tested, timers find and click them.
 */
#include "app/dialog_seam.h"
#include "app/frames.h"
#include "app/handlers.h"
#include "app/long_job.h"
#include "app/outcome_display.h"
#include "platform/pdf_document.h"
#include "tests/support/pdf_fixtures.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using app::seam::Box;
using app::seam::BoxKind;

// Waits for what the GUI thread is to do; a bound only so that a fault fails instead of hanging.
bool wait_for(std::future<void>& event) {
    return event.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
}

// The timer can fire only when this thread's event loop gets a turn. The work blocks until it has,
// so if the loop stood still during the job the wait would run out and the flag stay false.
TEST(LongJob, TheEventLoopTurnsWhileTheWorkRuns) {
    app::seam::Script script;
    std::promise<void> timer_fired;
    auto fired = timer_fired.get_future();
    QTimer::singleShot(0, [&] { timer_fired.set_value(); });
    bool work_saw_the_timer = false;
    app::run_long_job("Job",
                      [&](const platform::Progress&) { work_saw_the_timer = wait_for(fired); });
    EXPECT_TRUE(work_saw_the_timer);
    EXPECT_TRUE(script.boxes.empty());
}

// The first report asks for the cancel and still returns; the second one throws. It is counted,
// because the counter goes up before the report, but never reaches on_progress, so 2 reports are
// made and only 1 is seen.
TEST(LongJob, CancelStopsTheWorkAtItsNextReportAndShowsOneBoxBeforeThrowing) {
    app::seam::Script script;
    std::vector<qint64> seen;
    script.on_progress = [&](const QString&, qint64 done, qint64) {
        seen.push_back(done);
        return true;
    };
    int reports_made = 0;
    bool thrown_after_box = false;
    try {
        app::run_long_job("Watermark Pages", [&](const platform::Progress& progress) {
            for (qint64 page = 1; page <= 1000; ++page) {
                ++reports_made;
                progress.report("Watermarking page", page, 1000);
            }
        });
    } catch (const platform::Cancelled&) {
        thrown_after_box = script.boxes.size() == 1;
    }
    EXPECT_TRUE(thrown_after_box);
    EXPECT_EQ(seen, std::vector<qint64>{1});
    EXPECT_EQ(reports_made, 2);
    EXPECT_EQ(script.boxes, (std::vector<Box>{{BoxKind::information, "Watermark Pages",
                                               "The job was cancelled."}}));
}

TEST(LongJob, AJobThatCannotBeCancelledRunsToItsEnd) {
    app::seam::Script script;
    script.on_progress = [](const QString&, qint64, qint64) { return true; };
    // Declared outside the lambda so that its final value can be read: after all five reports the
    // loop leaves it at 6, while a cancel would have left it at 5 or less.
    qint64 last = 0;
    app::run_long_job(
        "Replace Pages",
        [&](const platform::Progress& progress) {
            for (last = 1; last <= 5; ++last)
                progress.report("Writing", last, 5);
        },
        false);
    EXPECT_EQ(last, 6);
    EXPECT_TRUE(script.boxes.empty());
}

TEST(LongJob, AFailureOfTheWorkReachesTheCallerWithoutABox) {
    app::seam::Script script;
    EXPECT_THROW(
        {
            try {
                app::run_long_job("Job", [](const platform::Progress&) {
                    throw std::runtime_error("the disk is full");
                });
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "the disk is full");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(script.boxes.empty());
}

// A window with a tab bar and a run button, as the main window has.
struct Window {
    // Declared first because the tab widget takes its address as parent. The window then owns the
    // tabs, and addTab passes the button on to them, so neither raw pointer is deleted here.
    QWidget window;
    QTabWidget* tabs = new QTabWidget(&window);
    QPushButton* run = new QPushButton("Run");
    int runs = 0;

    Window() {
        new QVBoxLayout(&window);
        window.layout()->addWidget(tabs);
        tabs->addTab(run, "First");
        tabs->addTab(new QLabel("second"), "Second");
        QObject::connect(run, &QPushButton::clicked, [this] { ++runs; });
        window.show();
    }
    // Makes three inputs: a click and a space key, each good for one run, and a click on the
    // second tab. With input let through, runs goes up by 2 and the tab index becomes 1.
    void use_it() {
        QTest::mouseClick(run, Qt::LeftButton);
        run->setFocus();
        QTest::keyClick(run, Qt::Key_Space);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    }
};

TEST(LongJob, TheWindowTakesNoInputWhileAJobRunsAndAllAfterwards) {
    Window shown;
    app::seam::Script script;
    bool second_job_refused = false;
    script.on_progress = [&](const QString&, qint64, qint64) {
        // Tries the inputs and a second job from within the running job's report; the second job
        // has to be refused with a std::logic_error. False then lets the first job finish.
        shown.use_it();
        try {
            app::run_long_job("Second", [](const platform::Progress&) {});
        } catch (const std::logic_error&) {
            second_job_refused = true;
        }
        return false;
    };
    app::run_long_job("Job",
                      [](const platform::Progress& progress) { progress.report("Working", 1, 1); });
    EXPECT_EQ(shown.runs, 0);
    EXPECT_EQ(shown.tabs->currentIndex(), 0);
    EXPECT_TRUE(second_job_refused);

    shown.use_it();
    EXPECT_EQ(shown.runs, 2);
    EXPECT_EQ(shown.tabs->currentIndex(), 1);
}

// Opening a damaged file repairs it inside one long call of the library (seconds on a large
// file): Cancel is heard at the next read within it, not after it.
TEST(LongJob, CancelIsHeardInsideTheOpeningOfADamagedFile) {
    app::seam::Script script;
    script.on_progress = [](const QString&, qint64, qint64) { return true; };
    QTemporaryDir folder;
    std::string damaged = fixtures::labelled_pdf(3);
    // Changes one letter of the last startxref keyword and keeps its length, so no byte offset in
    // the file shifts.
    damaged.replace(damaged.rfind("startxref"), 9, "startxreF");
    fixtures::write_file(folder.filePath("damaged.pdf"), damaged);
    bool opened = false;
    EXPECT_THROW(app::run_long_job("Merge PDFs",
                                   [&](const platform::Progress& progress) {
                                       // The only report asks for the cancel. Nothing is reported
                                       // after it, so the exception has to come out of the call to
                                       // open, and opened stays false.
                                       progress.report("Opening", 0, 1);
                                       platform::pdf::Document::open(
                                           folder.filePath("damaged.pdf"));
                                       opened = true;
                                   }),
                 platform::Cancelled);
    EXPECT_FALSE(opened);
}

QProgressDialog* progress_window() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST(LongJob, ALongJobShowsItsStepInAProgressWindowWhoseCancelButtonStopsIt) {
    app::seam::Script script;
    std::promise<void> looked;
    auto looked_at = looked.get_future();
    QString shown_text;
    int shown_value = -1;
    QTimer poll;
    // Runs on every tick until the dialog shows a text. It stops the timer before set_value,
    // because a second call on the same promise would throw.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QProgressDialog* dialog = progress_window();
        if (!dialog || dialog->labelText().isEmpty())
            return;
        poll.stop();
        shown_text = dialog->labelText();
        shown_value = dialog->value();
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        looked.set_value();
    });
    poll.start(10);
    EXPECT_THROW(app::run_long_job("Merge PDFs",
                                   [&](const platform::Progress& progress) {
                                       progress.report("Merging file 3 of 2,000", 3, 2000);
                                       // Holds the work between two reports until Cancel was
                                       // clicked, so the second report is the one that throws.
                                       wait_for(looked_at);
                                       progress.report("Merging file 4 of 2,000", 4, 2000);
                                   }),
                 platform::Cancelled);
    EXPECT_EQ(shown_text, "Merging file 3 of 2,000");
    // The dialog counts on a scale of its own, not in files: step 3 of 2,000 stands at 1.
    EXPECT_EQ(shown_value, 1);
    EXPECT_EQ(progress_window(), nullptr);
    EXPECT_EQ(script.boxes.size(), 1u);
}

TEST(LongJob, AHandlerEndsQuietlyWhenItsJobWasCancelled) {
    app::seam::Script script;
    script.on_progress = [](const QString&, qint64, qint64) { return true; };
    bool went_on = false;
    testing::internal::CaptureStderr();
    app::run_handler([&] {
        app::run_long_job("Job", [](const platform::Progress& progress) {
            // The first report brings the cancel, the second throws; run_handler has to swallow
            // that without writing to stderr, and the line after the job is never reached.
            progress.report("Working", 1, 2);
            progress.report("Working", 2, 2);
        });
        went_on = true;
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(went_on);
    EXPECT_EQ(script.boxes.size(), 1u);
}

// Cancel pressed after a part's last report cannot stop that part; the job stops before its
// next part, once the finished part's outcome has been shown.
TEST(LongJob, ACancelThatComesAsAPartEndsStopsTheJobBeforeItsNextPart) {
    app::seam::Script script;
    script.on_progress = [](const QString& step, qint64, qint64) { return step == "Last step"; };
    bool second_part_ran = false;
    const app::Job job = [&](const platform::Progress& progress) {
        // Cancel arrives at this part's only report, so the part still returns its outcome.
        // run_job shows that outcome, then throws instead of calling then, which gives the two
        // boxes in this order.
        progress.report("Last step", 1, 1);
        app::JobOutcome outcome;
        outcome.info("Encrypt Files", "First file done");
        outcome.then = [&](const platform::Progress&) {
            second_part_ran = true;
            return app::JobOutcome{};
        };
        return outcome;
    };
    EXPECT_THROW(app::run_job("Encrypt Files", job, {}), platform::Cancelled);
    EXPECT_FALSE(second_part_ran);
    EXPECT_EQ(
        script.boxes,
        (std::vector<Box>{{BoxKind::information, "Encrypt Files", "First file done"},
                          {BoxKind::information, "Encrypt Files", "The job was cancelled."}}));
}

TEST(Progress, CountsCarryThousandsSeparatorsAndAStepLeadsTheInnerTexts) {
    EXPECT_EQ(platform::counted(2000), "2,000");
    EXPECT_EQ(platform::counted(340), "340");
    QString text;
    const platform::Progress outer([&](const QString& t, qint64, qint64) { text = t; }, nullptr);
    outer.within("File 3 of 6: Watermark 'DRAFT'").report("Watermarking page 1 of 9", 1, 9);
    EXPECT_EQ(text, "File 3 of 6: Watermark 'DRAFT'\nWatermarking page 1 of 9");
}

namespace closing {

struct CloseCase {
    const char* name;
    bool answer_yes;
};

// The main window closed while a job runs, as the user closes it.
class CloseDuringAJob : public testing::TestWithParam<CloseCase> {
  protected:
    void SetUp() override {
        // Closing window_ would otherwise count as closing the last window and could end the
        // application the other tests share.
        QApplication::setQuitOnLastWindowClosed(false);
        app::root = &window_;
        window_.show();
    }
    void TearDown() override {
        app::root = nullptr;
        QApplication::setQuitOnLastWindowClosed(true);
    }
    QWidget window_;
};

TEST_P(CloseDuringAJob, AsksWhetherToCancelThenCancelsAndClosesOrGoesOn) {
    const bool yes = GetParam().answer_yes;
    app::seam::Script script;
    script.answer_question(yes);
    // Closes the window at the first report only, so the question comes once. It returns false, so
    // a cancel can come only from the answer to that question.
    script.on_progress = [&](const QString&, qint64 done, qint64) {
        if (done == 1)
            window_.close();
        return false;
    };
    qint64 last_step = 0;
    bool cancelled = false;
    try {
        app::run_long_job("Merge PDFs", [&](const platform::Progress& progress) {
            for (qint64 step = 1; step <= 3; ++step) {
                progress.report("Merging", step, 3);
                // Set after report returns, so a step whose report throws does not count: yes
                // stops in the report of step 2 and leaves 1, no runs on to 3.
                last_step = step;
            }
        });
    } catch (const platform::Cancelled&) {
        cancelled = true;
    }
    EXPECT_EQ(script.questions,
              (std::vector<app::seam::Question>{
                  {"Merge PDFs", "A job is still running. Cancel it and quit?"}}));
    EXPECT_EQ(cancelled, yes);
    EXPECT_EQ(last_step, yes ? 1 : 3); // a cancel stops the work at its next report
    EXPECT_EQ(window_.isVisible(), !yes);
    EXPECT_TRUE(script.boxes.empty());
}

// The real question box takes the user's click while the job holds back all other input.
TEST_F(CloseDuringAJob, TheQuestionBoxTakesTheUsersAnswer) {
    // No Script is set up here, so the real box opens. The timer fires once the job's event loop
    // runs. This is a TEST_F on a parameterised fixture, so GetParam must not be called.
    QTimer::singleShot(0, &window_, [this] { window_.close(); });
    QTimer answer;
    int clicks = 0;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // Another kind of modal window fails the cast and is passed over until the question box is
        // active; only ticks that find the box count as clicks.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Clicks that never reach the box end in No, so a fault fails instead of hanging.
        if (++clicks > 50)
            box->reject();
        else
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    answer.start(10);
    EXPECT_THROW(app::run_long_job("Merge PDFs",
                                   [&](const platform::Progress& progress) {
                                       // A bound only so that a fault fails instead of hanging.
                                       for (int step = 0; step < 60'000; ++step) {
                                           progress.report("Merging", step, 60'000);
                                           QThread::msleep(1);
                                       }
                                   }),
                 platform::Cancelled);
    EXPECT_FALSE(window_.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseDuringAJob,
                         testing::Values(CloseCase{"yes_cancels_and_closes", true},
                                         CloseCase{"no_goes_on", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace closing

} // namespace
