#include "pages/replace_pages_job.h"
#include "tests/pages/page_folder.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

namespace job = pages::replace_pages;

// A replace of one base, run beside others; tells when it starts waiting for the base.
struct Replace {
    explicit Replace(job::ReplaceInputs given) : inputs(std::move(given)) {}

    job::ReplaceInputs inputs;
    std::promise<void> waiting_or_done;
    std::atomic_bool told = false;
    std::future<app::JobOutcome> outcome;

    void tell() {
        if (!told.exchange(true))
            waiting_or_done.set_value();
    }
    void start() {
        outcome = std::async(std::launch::async, [this] {
            const platform::Progress progress(
                [this](const QString& text, qint64, qint64) {
                    if (text.startsWith("Waiting for another replace of base.pdf"))
                        tell();
                },
                nullptr);
            app::JobOutcome result = job::replace_pages(inputs, progress);
            tell();
            return result;
        });
    }
    // True when the replace waits for the base; false when it ran without waiting.
    bool waits() {
        auto told_future = waiting_or_done.get_future();
        // A bound only so that a fault fails instead of hanging.
        told_future.wait_for(std::chrono::minutes(1));
        return outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
};

// Two replaces of one base at the same time: each waits for the base, and both edits land.
TEST(ReplaceJob, ReplacesOfOneBaseAtTheSameTimeTakeTheirTurnsAndKeepEveryEdit) {
    PageFolder folder;
    const QString base = folder.pdf("base.pdf", 4);
    const QString replacement =
        folder.file("replacement.pdf", fixtures::labelled_pdf({.pages = 2, .width = 300}));

    // Another replace of the base is under way: it holds the base's lock.
    const int other = open(QFile::encodeName(base).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);

    Replace second_page({base, replacement, "2", "2", "1", "1", false});
    Replace third_page({base, replacement, "3", "3", "2", "2", false});
    second_page.start();
    third_page.start();
    const bool second_waits = second_page.waits();
    const bool third_waits = third_page.waits();
    close(other);

    EXPECT_TRUE(second_waits);
    EXPECT_TRUE(third_waits);
    EXPECT_TRUE(second_page.outcome.get().completed);
    EXPECT_TRUE(third_page.outcome.get().completed);
    EXPECT_EQ(fixtures::shown_page_numbers(base), (std::vector<int>{1, 1, 2, 4}));
    EXPECT_EQ(folder.files(), (QStringList{"base.pdf", "replacement.pdf"}));
}

} // namespace
