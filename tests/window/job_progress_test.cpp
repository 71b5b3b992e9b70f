/*
 * Runs jobs through their tabs' own handlers and checks the progress steps they report. Each case
 * supplies a function that fills the tab's fields, the handler to run and the step texts to
 * expect. The fixture builds the window and gives the job a temporary home and a temporary folder;
 * the test writes the input there, fills the tab, hooks the progress callback and runs the
 * handler. The expected steps are looked up after the handler has returned.
 */
#include "app/dialog_seam.h"
#include "app/handlers.h"
#include "built_window.h"
#include "protect/multiple_files.h"
#include "split/reduce_size.h"
#include "split/split_pdf.h"
#include "tables/extract_tables.h"
#include "tests/support/pdf_fixtures.h"
#include "watermark/watermark_pages.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A tab filled for a three-page file "in.pdf" (an encrypted one with the password "pw" where
// the job decrypts), its run button's handler, and steps its job must report on the way.
struct ProgressCase {
    const char* name;
    bool encrypted;
    // A plain function pointer, so the lambdas given in the cases must capture nothing; the path
    // of the input arrives as the argument.
    void (*fill)(const QString& pdf);
    void (*handler)();
    // Each entry is compared with whole reported steps, not with parts of them, so line breaks and
    // file names must match exactly.
    std::vector<QString> steps;
};

// GoogleTest makes a new fixture for each case, so the fields filled by one case belong to a
// window that the next case does not share.
class JobProgress : public testing::TestWithParam<ProgressCase> {
  protected:
    // The window is a member and is therefore built before this runs; the temporary home applies
    // to what reads HOME from here on, which includes the job.
    void SetUp() override {
        home_before_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toLocal8Bit());
    }
    // The environment belongs to the whole process, so the former value goes back before the next
    // test starts.
    void TearDown() override { qputenv("HOME", home_before_); }

    // Members are destroyed in reverse order, so the window goes before the two temporary folders
    // are removed.
    QTemporaryDir home_;
    QTemporaryDir folder_;
    fixtures::BuiltWindow window_;

  private:
    QByteArray home_before_;
};

// Every step the engines report reaches the job's window, with real counts and the names of
// the files as the user knows them.
TEST_P(JobProgress, ReportsTheEnginesStepsWithRealCounts) {
    const QString pdf = folder_.filePath("in.pdf");
    const std::string plain = fixtures::labelled_pdf(3);
    // The file has three pages either way, which is why the cases can expect "3 of 3". The
    // password "pw" must stay the same as the one typed by the decrypting case.
    fixtures::write_file(pdf, GetParam().encrypted ? fixtures::encrypted_pdf(plain, "pw") : plain);
    GetParam().fill(pdf);
    app::seam::Script script;
    QStringList reported;
    // Only the step's text is kept; the two numbers are ignored here, so the counts are checked as
    // they appear in the text.
    script.on_progress = [&](const QString& step, qint64, qint64) {
        reported << step;
        return false;
    };
    app::run_handler(GetParam().handler);
    // The order of the steps and further steps between them are not checked, so a job may report
    // more than its case lists.
    for (const QString& step : GetParam().steps)
        EXPECT_TRUE(reported.contains(step))
            << step.toStdString() << " not in: " << reported.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JobProgress,
    testing::Values(
        ProgressCase{"reduce_size",
                     false,
                     [](const QString& pdf) { split::reduce_size::rfilename->setText(pdf); },
                     split::reduce_size::reducePDF,
                     {"Reading in.pdf", "Compressing page 3 of 3", "Writing in_reduced.pdf"}},
        ProgressCase{"watermark_pages",
                     false,
                     [](const QString& pdf) {
                         namespace tab = watermark::watermark_pages;
                         tab::wrepfilename->setText(pdf);
                         // Pages 1 to 3 take in the whole file, so the last page's step reads
                         // "page 3 of 3".
                         tab::water_start_page->setText("1");
                         tab::water_end_page->setText("3");
                         tab::water_single_text->setText("DRAFT");
                     },
                     watermark::watermark_pages::watermarkPages,
                     {"Reading in.pdf", "Watermarking page 3 of 3", "Writing in_watermark.pdf"}},
        ProgressCase{"split_by_count",
                     false,
                     [](const QString& pdf) {
                         split::split_pdf::spfilename->setText(pdf);
                         // Three PDFs from three pages: the last part is file 3 of 3 and is
                         // written as in_3_split.pdf. Both lines are expected in one report,
                         // joined by a line break.
                         split::split_pdf::noofpdf->setText("3");
                     },
                     split::split_pdf::splitPDF,
                     {"File 3 of 3\nWriting in_3_split.pdf"}},
        ProgressCase{"split_by_ranges",
                     false,
                     [](const QString& pdf) {
                         split::split_pdf::spfilename->setText(pdf);
                         // The same handler as in the case before, but with the first range filled
                         // instead of the number of PDFs. Pages 1 to 2 give one output, numbered
                         // 1.
                         split::split_pdf::sset1startpage->setText("1");
                         split::split_pdf::sset1endpage->setText("2");
                     },
                     split::split_pdf::splitPDF,
                     {"Writing in_1_split.pdf"}},
        ProgressCase{"tables_to_csv",
                     false,
                     [](const QString& pdf) { tables::extract_tables::exfilename->setText(pdf); },
                     tables::extract_tables::extractTable,
                     {"Reading page 3 of 3"}},
        ProgressCase{"tables_to_workbook",
                     false,
                     [](const QString& pdf) {
                         tables::extract_tables::exfilename->setText(pdf);
                         // The pages are listed one by one here and given as "1-3" in the next
                         // case; both name three pages and so expect the same last step.
                         tables::extract_tables::expgno->setText("1,2,3");
                     },
                     tables::extract_tables::extractMTable,
                     {"Reading page 3 of 3"}},
        ProgressCase{"tables_of_a_range",
                     false,
                     [](const QString& pdf) {
                         tables::extract_tables::exfilename->setText(pdf);
                         tables::extract_tables::range_pg->setText("1-3");
                     },
                     tables::extract_tables::extract_tables_from_pdf,
                     {"Reading page 3 of 3"}},
        ProgressCase{"decrypt_files",
                     true,
                     [](const QString& pdf) {
                         // This job takes its files from a list, so the path is added as an item.
                         // With one item the count reads "File 1 of 1", expected as a step apart
                         // from the writing step.
                         protect::multiple_files::listbox->addItem(pdf);
                         protect::multiple_files::passwordM->setText("pw");
                     },
                     protect::multiple_files::decryptMFile,
                     {"File 1 of 1", "Writing in_Decrypted.pdf"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
