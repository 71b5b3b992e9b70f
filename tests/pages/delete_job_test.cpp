#include "pages/delete_pages_job.h"
#include "tests/pages/page_folder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

namespace job = pages::delete_pages;

// The tab opens its source before it looks at the ranges; the command line runs the same job,
// so a missing source with empty ranges stops both at the opening, not at the ranges.
TEST(DeleteJob, AMissingSourceStopsAtItsOpeningBeforeTheRangesAreLookedAt) {
    PageFolder folder;
    const QString source = folder.path("absent.pdf");
    const QString output = folder.path("out.pdf");

    job::DeleteInputs inputs;
    inputs.source = source;
    inputs.output = output;

    const app::JobOutcome outcome = job::delete_pages(inputs, {});

    EXPECT_TRUE(outcome.steps.empty());
    ASSERT_TRUE(outcome.failure);
    EXPECT_FALSE(outcome.completed);

    QProcess driver;
    driver.start(GLORVANE_DRIVER, {"delete", source, output, "-", "-"});
    ASSERT_TRUE(driver.waitForFinished());
    EXPECT_EQ(driver.exitCode(), 1);
    EXPECT_EQ(driver.readAllStandardError().toStdString(), "glorvane: " + *outcome.failure + "\n");
    EXPECT_TRUE(folder.files().isEmpty());
}

} // namespace
