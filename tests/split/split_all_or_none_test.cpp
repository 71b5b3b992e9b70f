/*
 * Checks that a split which fails midway leaves the folder as it was. The test body starts a split
 * of a nine-page document and uses the progress callback to cause trouble once the second part is
 * announced. Each case brings its own trouble: a stop request, a limit on file size or a change to
 * the source. Afterwards the folder must hold just the source and the file from an earlier split,
 * with its old content.
 */
#include "split/split_run.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <utility>

namespace {

// What happens as the second of three parts starts, after the first was written.
struct Interruption {
    const char* name;
    // Gets the source path, the stop flag watched by the split and an empty limit, and uses the
    // one it needs.
    std::function<void(const QString& source, std::atomic_bool& stop,
                       std::optional<fixtures::FileSizeLimit>& limit)>
        apply;
    const char* message; // the failure's message ends so; none for a stop
};

void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

class SplitWritesAllPartsOrNone : public testing::TestWithParam<Interruption> {
  protected:
    // Has to stay the first member, since the two paths below are built from it.
    QTemporaryDir folder_;
    QString source_ = folder_.filePath("a.pdf");
    // Has the name the split gives its first part, so a part put in place too early would
    // overwrite it.
    QString earlier_part_ = folder_.filePath("a_1_split.pdf");
};

TEST_P(SplitWritesAllPartsOrNone, AFailureLeavesNoPartAndSaysSo) {
    const auto& interruption = GetParam();
    fixtures::write_file(source_, fixtures::labelled_pdf({.pages = 9, .image_bytes = 4'000}));
    fixtures::write_file(earlier_part_, "an earlier split");
    auto source = split::Source::open(source_);
    std::atomic_bool stop = false;
    std::optional<fixtures::FileSizeLimit> limit;
    bool interrupted = false;
    const platform::Progress progress(
        [&](const QString& text, qint64, qint64) {
            // Progress may report the same part repeatedly; the exchange lets the interruption
            // happen once.
            if (text.startsWith("File 2 of") && !std::exchange(interrupted, true))
                interruption.apply(source_, stop, limit);
        },
        &stop);
    try {
        split::split_by_count(
            source, 2, [](int) {}, progress); // parts of 4, 4 and 1 pages
        ADD_FAILURE() << "the split succeeded";
    } catch (const platform::Cancelled&) {
        // Cancelled is right just for the stop case, the one without a message; any other failure
        // must end with its case's text.
        EXPECT_EQ(interruption.message, nullptr);
    } catch (const std::exception& failure) {
        ASSERT_NE(interruption.message, nullptr) << failure.what();
        EXPECT_TRUE(QString(failure.what()).endsWith(interruption.message)) << failure.what();
    }
    // Lifts the limit before the checks, however the split ended.
    limit.reset();
    // Directories and hidden files are listed too, so leftovers of either kind would show.
    EXPECT_EQ(
        QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"a.pdf", "a_1_split.pdf"}));
    EXPECT_EQ(fixtures::read_file(earlier_part_), "an earlier split");
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, SplitWritesAllPartsOrNone,
    testing::Values(
        Interruption{"stop", [](const QString&, std::atomic_bool& stop, auto&) { stop = true; },
                     nullptr},
        Interruption{"full_disk",
                     [](const QString&, std::atomic_bool&, auto& limit) { limit.emplace(512); },
                     "; no part was written"},
        Interruption{"source_changed",
                     [](const QString& source, std::atomic_bool&, auto&) {
                         QFile file(source);
                         ASSERT_TRUE(file.open(QIODevice::Append));
                         file.write("\n% more\n");
                     },
                     " changed while it was read; nothing was written"}),
    [](const testing::TestParamInfo<Interruption>& info) { return info.param.name; });

} // namespace
