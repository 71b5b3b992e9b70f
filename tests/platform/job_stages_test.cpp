/*
 * Records what a progress callback receives when parts of a job report through narrowed views of
 * it, and checks that a stop request reaches those views.
 */
#include "platform/job_stages.h"

#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Seen {
    QString text;
    qint64 done;
    qint64 total;
    bool operator==(const Seen&) const = default;
};

TEST(JobStages, FitEachStretchIntoItsOwnPartOfTheBar) {
    std::vector<Seen> seen;
    const platform::Progress whole(
        [&](const QString& text, qint64 done, qint64 total) {
            seen.push_back({text, done, total});
        },
        nullptr);
    // One third of the stretch 0 to 500 is 166 after rounding down; half of 500 to 1000 is 750.
    platform::share_of(whole, 0, 500).report("Merging file 2 of 3", 1, 3);
    platform::share_of(whole, 500, 1000).report("Writing out.pdf", 50, 100);
    // Stages count from 0, so stage 2 of 4 begins at 500, and a total of 0 leaves the bar there.
    platform::stage_of(whole, 2, 4).report("busy", 0, 0);
    platform::stage_of(whole, 3, 4).within("File 4 of 4").report("Writing", 100, 100);
    EXPECT_EQ(seen, (std::vector<Seen>{{"Merging file 2 of 3", 166, 1000},
                                       {"Writing out.pdf", 750, 1000},
                                       {"busy", 500, 1000},
                                       {"File 4 of 4\nWriting", 1000, 1000}}));
}

TEST(JobStages, KeepTheStopOfTheWholeJob) {
    std::atomic_bool stop = true;
    const platform::Progress whole([](const QString&, qint64, qint64) {}, &stop);
    EXPECT_THROW(platform::share_of(whole, 0, 500).stop_if_asked(), platform::Cancelled);
    // Reporting progress also checks the flag, so a stage need not ask separately.
    EXPECT_THROW(platform::stage_of(whole, 1, 2).report("x", 1, 2), platform::Cancelled);
}

} // namespace
