/*
 * Follows the progress of jobs that work in stages and checks that their share done never falls
 * and ends at exactly 1. A case fills its tab from three PDFs, and the test then installs a
 * progress callback, runs the handler and turns the reports into fractions. The fractions are
 * compared after the job has returned.
 */
#include "app/dialog_seam.h"
#include "app/handlers.h"
#include "built_window.h"
#include "pages/merge.h"
#include "split/split_pdf.h"
#include "tests/support/pdf_fixtures.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A job of several stages, filled for the three-page files it is given.
struct StagedJob {
    const char* name;
    void (*fill)(const QStringList& pdfs);
    void (*handler)();
};

// GoogleTest finds this by argument-dependent lookup and prints the job's name instead of the
// bytes of the structure.
void PrintTo(const StagedJob& job, std::ostream* out) {
    *out << job.name;
}

class OneBar : public testing::TestWithParam<StagedJob> {
  protected:
    QTemporaryDir folder_;
    fixtures::BuiltWindow window_;
};

// The bar of a job never starts again between its stages, and is full at its end.
TEST_P(OneBar, NeverGoesBackBetweenTheStagesOfAJob) {
    QStringList pdfs;
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
        pdfs << folder_.filePath(name);
        fixtures::write_file(pdfs.back(), fixtures::labelled_pdf(3));
    }
    // Filling comes before the test's own Script, because the merge case makes a Script of its own
    // that ends with its lambda; the two never exist together.
    GetParam().fill(pdfs);
    app::seam::Script script;
    std::vector<double> shares;
    script.on_progress = [&](const QString&, qint64 done, qint64 total) {
        // A report without a positive total has no share to compare, and a total of zero would
        // divide by zero.
        if (total > 0)
            shares.push_back(static_cast<double>(done) / static_cast<double>(total));
        return false;
    };
    app::run_handler(GetParam().handler);
    // This must stop the test, since back() below is undefined on an empty vector.
    ASSERT_FALSE(shares.empty());
    // Each share is compared with the one before, and equal ones pass: 0.5, 0.5, 0.75 is accepted,
    // while 0.75 followed by 0.25 fails at the second report.
    for (size_t i = 1; i < shares.size(); ++i)
        EXPECT_GE(shares[i], shares[i - 1]) << "report " << i;
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Jobs, OneBar,
                         testing::Values(StagedJob{"Merge",
                                                   [](const QStringList& pdfs) {
                                                       app::seam::Script answers;
                                                       // The answers have to be in place before openfilem
                                                       // runs, as that call is what asks for the files.
                                                       answers.answer_files(pdfs);
                                                       pages::merge::openfilem();
                                                   },
                                                   pages::merge::mergeFile},
                                         StagedJob{"SplitIntoThree",
                                                   [](const QStringList& pdfs) {
                                                       // Splitting works on one file, so the first path is
                                                       // used and the other two stay untouched.
                                                       split::split_pdf::spfilename->setText(
                                                           pdfs.front());
                                                       split::split_pdf::noofpdf->setText("3");
                                                   },
                                                   split::split_pdf::splitPDF}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
