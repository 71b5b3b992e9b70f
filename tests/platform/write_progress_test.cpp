/*
 * Runs the plain and the encrypted PDF writer through the same two checks on progress reports. A
 * Writer wraps each call behind one signature, and the fixture gives it a 300-page document built
 * in memory and an output path in an empty folder. The progress object carries a callback and an
 * optional stop flag: the first test collects what the callback is told, the second raises the
 * flag from inside the callback.
 */
#include "platform/pdf_document.h"
#include "platform/pdf_writer.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::pdf::Document;

struct Writer {
    std::string name;
    std::function<void(Document&, const QString&, const platform::Progress&)> write;
};

class WriteProgress : public testing::TestWithParam<Writer> {
  protected:
    QTemporaryDir folder_;
    Document document_ = Document::open_memory(fixtures::labelled_pdf(300), "three hundred pages");
    QString output_ = folder_.filePath("out.pdf");
};

TEST_P(WriteProgress, ReportsTheShareWrittenUpToTheWhole) {
    std::vector<qint64> shares;
    const platform::Progress progress(
        [&](const QString& text, qint64 done, qint64 total) {
            EXPECT_EQ(text, "Writing out.pdf");
            EXPECT_EQ(total, 100);
            shares.push_back(done);
        },
        nullptr);
    GetParam().write(document_, output_, progress);
    ASSERT_GE(shares.size(), 3u);
    EXPECT_EQ(shares.front(), 0);
    EXPECT_EQ(shares.back(), 100);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
}

TEST_P(WriteProgress, AStopWhileWritingLeavesNoFile) {
    std::atomic_bool stop = false;
    int reports = 0;
    // The comparison binds before the assignment, so the flag goes up at the second report. A
    // third report would lower it again, which the count below rules out.
    const platform::Progress progress(
        [&](const QString&, qint64, qint64) { stop = ++reports == 2; }, &stop);
    EXPECT_THROW(GetParam().write(document_, output_, progress), platform::Cancelled);
    EXPECT_EQ(reports, 2);
    // Hidden files count too, so a partly written temporary file would show.
    EXPECT_TRUE(QDir(folder_.path()).isEmpty(QDir::Files | QDir::Hidden));
}

INSTANTIATE_TEST_SUITE_P(
    Writers, WriteProgress,
    testing::Values(
        Writer{"plain",
               [](Document& document, const QString& path, const platform::Progress& progress) {
                   platform::pdf::write(document, path, {}, progress);
               }},
        Writer{"encrypted",
               [](Document& document, const QString& path, const platform::Progress& progress) {
                   platform::pdf::write_encrypted(document, path, "secret", progress);
               }}),
    [](const auto& info) { return info.param.name; });

} // namespace
