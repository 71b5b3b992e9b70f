/*
 * Drives the split tab through its entries and its handler, then checks the boxes raised, the
 * files left in a temporary folder, the text printed and what stays in the entries. A test writes
 * a source PDF, fills the entries with type(), runs split() and compares; the page numbers read
 * back from an output tell which source pages it holds. An empty count selects range mode with up
 * to three From-To sets, while a filled one, even with blanks, selects count mode. The entries
 * live in the tab's namespace, so the fixture builds the tab before a test touches them.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "split/split_pdf.h"
#include "tests/support/case_name.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using app::seam::Box;
using app::seam::BoxKind;
namespace tab = split::split_pdf;

// The tab's entries in the order they are cleared, then the source and the count.
struct Entries {
    QString from1, to1, from2, to2, from3, to3, count;
    // A null QString equals an empty one, so a default Entries matches entries that were cleared
    // to "".
    bool operator==(const Entries&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// Entries; without it a failed comparison would show raw bytes.
void PrintTo(const Entries& e, std::ostream* out) {
    *out << "{" << e.from1.toStdString() << "-" << e.to1.toStdString() << ", "
         << e.from2.toStdString() << "-" << e.to2.toStdString() << ", " << e.from3.toStdString()
         << "-" << e.to3.toStdString() << ", count '" << e.count.toStdString() << "'}";
}

// Range-mode entries; the sets left out and the count stay empty.
Entries sets(const QString& from1, const QString& to1, const QString& from2 = "",
             const QString& to2 = "", const QString& from3 = "", const QString& to3 = "") {
    return {from1, to1, from2, to2, from3, to3, ""};
}

// The box for a refused set. It has the same title as the success box of set 1, so the kind and
// the text tell them apart.
const Box invalid_pages{BoxKind::error, "Split PDF", "Invalid Page Numbers"};

// GoogleTest constructs a new fixture for each test, so the folder is empty and no output of one
// test can be seen by the next.
class SplitTab : public testing::Test {
  protected:
    void SetUp() override {
        app::create_fonts();
        tab::build(&frame_);
    }

    // The default name matters: output() and outputs() have the stem "report" written into them,
    // so a source of another name would be listed as an output.
    QString source(int pages, const QString& name = "report.pdf") {
        const QString path = folder_.filePath(name);
        fixtures::write_file(path, fixtures::labelled_pdf(pages));
        return path;
    }
    // The number counts the files written, from 1, and not the sets: output(2) is
    // report_2_split.pdf whichever set it came from.
    QString output(int number) const {
        return folder_.filePath("report_" + QString::number(number) + "_split.pdf");
    }
    // Set and number are separate because a skipped set uses up no number: with set 1 skipped, set
    // 2 gives range_box(2, 1). The set decides only the title.
    Box range_box(int set, int number) const {
        return {BoxKind::information, set == 1 ? "Split PDF" : "Split Pages",
                "Success!! The file is split. File are saved as: " + output(number)};
    }
    // Count mode raises one box for the whole run, and it names the last file only.
    Box count_box(int last) const {
        return {BoxKind::information, "Split Pages",
                "Success!! PDF file Split Successfuly. New File Name:" + output(last)};
    }

    // Every entry is overwritten, the empty ones too, so a test can call this again without
    // anything left from the round before.
    void type(const QString& path, const Entries& entries) {
        tab::spfilename->setText(path);
        tab::sset1startpage->setText(entries.from1);
        tab::sset1endpage->setText(entries.to1);
        tab::sset2startpage->setText(entries.from2);
        tab::sset2endpage->setText(entries.to2);
        tab::sset3startpage->setText(entries.from3);
        tab::sset3endpage->setText(entries.to3);
        tab::noofpdf->setText(entries.count);
    }
    // The order must follow the fields of Entries, since the values are placed by position and
    // seven QStrings would compile in any order.
    Entries entries() const {
        return {tab::sset1startpage->text(), tab::sset1endpage->text(),
                tab::sset2startpage->text(), tab::sset2endpage->text(),
                tab::sset3startpage->text(), tab::sset3endpage->text(),
                tab::noofpdf->text()};
    }
    // The source entry is tested by itself because Entries does not hold it.
    bool all_cleared() const { return entries() == Entries{} && tab::spfilename->text().isEmpty(); }

    // Every file in the folder but the source, hidden temporaries included.
    QStringList outputs() const {
        // QDir::Files leaves directories out, which the unwritable-output test relies on: the
        // directory blocking its second file does not show up here.
        QStringList files = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        files.removeAll("report.pdf");
        return files;
    }

    // Runs splitPDF, keeping what it wrote on standard output in `printed_`.
    void split() {
        // GoogleTest allows one capture of standard output at a time, so it has to be ended on
        // both ways out; one left open would abort the next CaptureStdout.
        testing::internal::CaptureStdout();
        try {
            tab::splitPDF();
        } catch (...) {
            // Stored before the exception goes on, so a test that expects a throw can still check
            // what was printed up to then.
            printed_ = testing::internal::GetCapturedStdout();
            throw;
        }
        printed_ = testing::internal::GetCapturedStdout();
    }

    // Qt needs a QApplication before a QWidget is constructed, so the test program must have one
    // by the time this fixture is made.
    QWidget frame_;
    QTemporaryDir folder_;
    app::seam::Script script_;
    std::string printed_;
};

// Both ends are included: pages(4, 6) gives 4, 5, 6. A `last` below `first` gives an empty list.
std::vector<int> pages(int first, int last) {
    std::vector<int> numbers;
    for (int page = first; page <= last; ++page)
        numbers.push_back(page);
    return numbers;
}

TEST_F(SplitTab, AnEmptySourceEntryIsRefusedAndNothingIsCleared) {
    // The set 1-3 is a good one, so the refusal can come only from the empty source.
    type("", {"1", "3", "", "", "", "", ""});
    split();
    EXPECT_EQ(script_.boxes, std::vector<Box>({{BoxKind::error, "Split Pages",
                                                "File Error!! Please select a valid file"}}));
    EXPECT_EQ(entries(), (Entries{"1", "3", "", "", "", "", ""}));
}

TEST_F(SplitTab, OpenerShowsThePageCountAndEmptiesOnCancel) {
    EXPECT_EQ(tab::sptotalpages->text(), "#Pages");
    // One answer is scripted for two calls of openfile(), so the second call finds none and acts
    // as a cancelled dialog.
    script_.answer_file(source(12));
    tab::openfile();
    EXPECT_EQ(tab::spfilename->text(), folder_.filePath("report.pdf"));
    EXPECT_EQ(tab::sptotalpages->text(), "12 Pages");

    EXPECT_ANY_THROW(tab::openfile()); // cancelled: the empty path cannot be read
    // The path entry has already taken the empty path when reading fails, while the label still
    // shows the count of the file opened before.
    EXPECT_EQ(tab::spfilename->text(), "");
    EXPECT_EQ(tab::sptotalpages->text(), "12 Pages");
}

TEST_F(SplitTab, RangeModeWritesEachAcceptedSetWithItsOwnBox) {
    const QString path = source(10);
    const std::string before = fixtures::read_file(path);
    type(path, {"1", "3", "4", "6", "9", "10", ""});
    std::vector<QStringList> seen;
    // The hook runs while splitPDF is still at work, so each entry of `seen` is the folder as it
    // stood when that box came up.
    script_.on_box = [&](const Box&) { seen.push_back(outputs()); };

    split();
    EXPECT_EQ(printed_, "");

    EXPECT_EQ(script_.boxes, std::vector<Box>({range_box(1, 1), range_box(2, 2), range_box(3, 3)}));
    // Each box comes up once its own file is complete, before the next set is written.
    EXPECT_EQ(seen, (std::vector<QStringList>{
                        {"report_1_split.pdf"},
                        {"report_1_split.pdf", "report_2_split.pdf"},
                        {"report_1_split.pdf", "report_2_split.pdf", "report_3_split.pdf"}}));
    EXPECT_EQ(fixtures::shown_page_numbers(output(1)), pages(1, 3));
    EXPECT_EQ(fixtures::shown_page_numbers(output(2)), pages(4, 6));
    EXPECT_EQ(fixtures::shown_page_numbers(output(3)), pages(9, 10));
    EXPECT_TRUE(all_cleared());
    EXPECT_EQ(tab::sptotalpages->text(), "#Pages");
    // Compared byte for byte, so a source that was merely saved again with the same pages would
    // fail too.
    EXPECT_EQ(fixtures::read_file(path), before);
}

// The documented range-mode edge cases on a 10-page source.
struct RangeCase {
    const char* name;
    Entries typed;
    std::vector<std::pair<int, int>> box_sets; // (set, file number) of each success box
    // True when a set is refused, which adds the invalid-pages box after the success boxes.
    bool refused;
    // Only written sets appear here, so a skipped set leaves no gap in the numbering.
    std::vector<std::vector<int>> files; // pages of output 1, 2, ...
    // False means that the entries must still read as typed. A refusal keeps them, while a run of
    // skipped sets clears them.
    bool cleared;
};

void PrintTo(const RangeCase& range, std::ostream* out) {
    *out << range.name;
}

class RangeEdgeCases : public SplitTab, public testing::WithParamInterface<RangeCase> {};

TEST_P(RangeEdgeCases, EndAsDocumented) {
    const auto& range = GetParam();
    type(source(10), range.typed);

    split();
    EXPECT_EQ(printed_, "");

    // The refusal is expected last because it ends the run: success boxes can come before it but
    // not after it.
    std::vector<Box> expected;
    for (const auto& [set, number] : range.box_sets)
        expected.push_back(range_box(set, number));
    if (range.refused)
        expected.push_back(invalid_pages);
    EXPECT_EQ(script_.boxes, expected);
    // ASSERT ends the test here on a wrong count, so the loop below does not try to read files
    // that were not written.
    ASSERT_EQ(outputs().size(), range.files.size()) << outputs().join(", ").toStdString();
    for (size_t i = 0; i < range.files.size(); ++i)
        EXPECT_EQ(fixtures::shown_page_numbers(output(static_cast<int>(i) + 1)), range.files[i]);
    if (range.cleared) {
        EXPECT_TRUE(all_cleared());
    } else {
        EXPECT_EQ(entries(), range.typed);
    }
}

// Sets are skipped or refused by different rules. A From of 0, an empty one or the last page skips
// its set silently, so FromZero writes 2-3 and 5-8 as files 1 and 2. A From of -2, a To of 11 on
// ten pages, or a To not above its From refuses and stops: RefusedAfterAWrittenSet keeps file 1
// from 1-3, refuses 5-4 and does not reach 6-8. The From test comes first, which is why 10-10 is
// skipped while 3-3 is refused, and why 10-2 raises no box.
INSTANTIATE_TEST_SUITE_P(
    TenPages, RangeEdgeCases,
    testing::Values(
        RangeCase{"SinglePageSet", sets("3", "3"), {}, true, {}, false},
        RangeCase{"SetOnTheLastPage", sets("10", "10"), {}, false, {}, true},
        RangeCase{"LastTwoPages", sets("9", "10"), {{1, 1}}, false, {pages(9, 10)}, true},
        RangeCase{"WholeDocument", sets("1", "10"), {{1, 1}}, false, {pages(1, 10)}, true},
        RangeCase{"ToAboveThePageCount", sets("2", "11"), {}, true, {}, false},
        RangeCase{"FromZero",
                  sets("0", "4", "2", "3", "5", "8"),
                  {{2, 1}, {3, 2}},
                  false,
                  {pages(2, 3), pages(5, 8)},
                  true},
        RangeCase{"FromEmpty", sets("", "5", "2", "4"), {{2, 1}}, false, {pages(2, 4)}, true},
        RangeCase{"RefusedAfterAWrittenSet",
                  sets("1", "3", "5", "4", "6", "8"),
                  {{1, 1}},
                  true,
                  {pages(1, 3)},
                  false},
        RangeCase{"FromBelowOne", sets("-2", "4", "2", "4"), {}, true, {}, false},
        RangeCase{"EverySetSkipped", sets("0", "4", "10", "2", "", "7"), {}, false, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplitTab, SetOneWhollyEmptyAsksForPagesAndClearsEverything) {
    // Set 2 is valid, yet nothing is written: with both entries of set 1 empty the run ends there.
    // With only its From empty, as in the FromEmpty case, set 1 is skipped and set 2 goes ahead.
    type(source(10), {"", "", "2", "4", "", "", ""});
    split();
    EXPECT_EQ(script_.boxes, std::vector<Box>({{BoxKind::information, "Split Pages",
                                                "Please Enter proper Start and End Page"}}));
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_TRUE(all_cleared());
}

TEST_F(SplitTab, LettersInATestedEntryEndTheHandlerThere) {
    // The From of 5 passes its test, so the To is converted next and throws; the handler does not
    // get as far as clearing the entries.
    const Entries typed{"5", "letters", "", "", "", "", ""};
    type(source(10), typed);
    EXPECT_ANY_THROW(split());
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_EQ(entries(), typed);
}

TEST_F(SplitTab, TheToOfASkippedSetIsNeverConverted) {
    // Set 3 holds letters in its To entry, but its From test fails first, so it is never read.
    type(source(10), {"1", "2", "", "", "0", "x", ""});
    split();
    EXPECT_EQ(script_.boxes, std::vector<Box>({range_box(1, 1)}));
    EXPECT_TRUE(all_cleared());
}

struct CountRun {
    const char* name;
    int page_count;
    int part_count;
    // The page count divided by the part count, rounded up: 10 pages in 4 parts give 3, and 100 in
    // 3 give 34.
    int longest; // printed on standard output
};

void PrintTo(const CountRun& run, std::ostream* out) {
    *out << run.name;
}

class CountModeTable : public SplitTab, public testing::WithParamInterface<CountRun> {};

// Exactly K files follow each other and hold every page once, through the real handler.
TEST_P(CountModeTable, WritesExactlyKFilesOfEveryPage) {
    const auto [name, page_count, part_count, longest] = GetParam();
    const QString path = source(page_count);
    // The range entries are filled as well, to show that a count takes precedence over them and
    // that they are cleared with it.
    type(path, {"1", "2", "3", "4", "5", "6", QString::number(part_count)});
    // The single box may come up only once all the files are there, so a box raised after the
    // first file would fail here.
    script_.on_box = [&](const Box&) { EXPECT_EQ(outputs().size(), part_count); };

    split();
    EXPECT_EQ(printed_, std::to_string(longest) + "\n");

    EXPECT_EQ(script_.boxes, std::vector<Box>({count_box(part_count)}));
    std::vector<int> shown;
    for (int number = 1; number <= part_count; ++number) {
        const auto file_pages = fixtures::shown_page_numbers(output(number));
        // Checked file by file because the joined list below would look the same with an empty
        // file in it.
        EXPECT_FALSE(file_pages.empty()) << "file " << number;
        shown.insert(shown.end(), file_pages.begin(), file_pages.end());
    }
    // Equality with the full run in order shows at once that no page was lost, repeated or moved.
    EXPECT_EQ(shown, pages(1, page_count));
    EXPECT_TRUE(all_cleared());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountModeTable,
    testing::Values(CountRun{"TenIntoOne", 10, 1, 10}, CountRun{"TenIntoTwo", 10, 2, 5},
                    CountRun{"TenIntoFour", 10, 4, 3}, CountRun{"NineIntoTwo", 9, 2, 5},
                    CountRun{"FiveIntoFive", 5, 5, 1}, CountRun{"OneIntoOne", 1, 1, 1},
                    CountRun{"HundredIntoThree", 100, 3, 34}),
    [](const auto& info) { return std::string(info.param.name); });

// Nine pages in two parts give 5 and 4: the longer file comes first, and the remainder does not go
// into a third.
TEST_F(SplitTab, CountModeFileBoundariesAreNearEqual) {
    type(source(9), {"", "", "", "", "", "", " 2 "}); // blanks around the count are ignored
    split();
    EXPECT_EQ(printed_, "5\n");
    EXPECT_EQ(fixtures::shown_page_numbers(output(1)), pages(1, 5));
    EXPECT_EQ(fixtures::shown_page_numbers(output(2)), pages(6, 9));
    EXPECT_FALSE(QFile::exists(output(3)));
}

TEST_F(SplitTab, CountModeReplacesEarlierOutputs) {
    const QString path = source(10);
    // The old file is not a PDF, so reading pages 1 to 5 from that name afterwards proves it was
    // replaced.
    fixtures::write_file(output(1), "an earlier split");
    type(path, {"", "", "", "", "", "", "2"});
    split();
    EXPECT_EQ(fixtures::shown_page_numbers(output(1)), pages(1, 5));
}

class CountModeRefusals : public SplitTab, public testing::WithParamInterface<const char*> {};

// A count that is no whole number throws without a box, and does so before the longest part is
// printed. The valid set 1-3 is not used as a fallback, not even when the count is only blanks.
TEST_P(CountModeRefusals, EndBeforeAnythingIsWritten) {
    const Entries typed{"1", "3", "", "", "", "", GetParam()};
    type(source(10), typed);
    EXPECT_ANY_THROW(split());
    EXPECT_EQ(printed_, "");
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_EQ(entries(), typed);
}

// PrintedCaseName builds the names from the values, so "2.0" becomes 2_point_0 and the two blanks
// become space_space.
INSTANTIATE_TEST_SUITE_P(Counts, CountModeRefusals, testing::Values("2.0", "  ", "two"),
                         tests::PrintedCaseName{});

class CountsOutsideThePages : public SplitTab, public testing::WithParamInterface<const char*> {};

TEST_P(CountsOutsideThePages, GetTheErrorBoxAndKeepTheEntries) {
    const Entries typed{"1", "3", "", "", "", "", GetParam()};
    type(source(10), typed);
    split();
    EXPECT_EQ(printed_, "");
    EXPECT_EQ(script_.boxes,
              std::vector<Box>({{BoxKind::error, "Split PDF",
                                 "Please enter a No. of PDFs from 1 to 10, the page count"}}));
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_EQ(entries(), typed);
}

// 0 and 11 lie just outside the range of 1 to 10. The twenty nines do not fit a 64-bit integer,
// yet they must end in the same box and not in an exception.
INSTANTIATE_TEST_SUITE_P(Counts, CountsOutsideThePages,
                         testing::Values("0", "-2", "11", "99999999999999999999"),
                         tests::PrintedCaseName{});

TEST_F(SplitTab, CountModeOnASourceWithoutPagesWritesNothing) {
    const QString path = folder_.filePath("report.pdf");
    fixtures::write_file(path, fixtures::labelled_pdf(0));
    type(path, {"", "", "", "", "", "", "2"});
    // With no pages there is no valid count to ask for, so the run ends with an exception and not
    // with the box that names a range.
    EXPECT_ANY_THROW(split());
    EXPECT_EQ(printed_, "");
    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_EQ(tab::noofpdf->text(), "2");
}

struct BadSource {
    const char* name;
    // A std::string keeps its length, so PDF bytes with zeros among them survive where a C string
    // would be cut short.
    std::string bytes;
};

class UnreadableSources : public SplitTab, public testing::WithParamInterface<BadSource> {};

TEST_P(UnreadableSources, EndWithoutAnyOutputOrChange) {
    const QString path = folder_.filePath("report.pdf");
    fixtures::write_file(path, GetParam().bytes);
    // The empty count runs range mode and "2" runs count mode, so both are shown to leave the
    // source and the entries alone.
    for (const char* count : {"", "2"}) {
        const Entries typed{"1", "3", "", "", "", "", count};
        type(path, typed);
        EXPECT_ANY_THROW(split());
        EXPECT_TRUE(script_.boxes.empty());
        EXPECT_TRUE(outputs().isEmpty());
        EXPECT_EQ(entries(), typed);
        EXPECT_EQ(fixtures::read_file(path), GetParam().bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, UnreadableSources,
    testing::Values(BadSource{"NotAPdf", "plain text, not a PDF"},
                    BadSource{"Truncated", fixtures::labelled_pdf(4).substr(0, 40)},
                    BadSource{"NeedsAPassword",
                              fixtures::encrypted_pdf(fixtures::labelled_pdf(4), "Secret 1")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplitTab, AnUnwritableOutputEndsTheRunAndKeepsEarlierFiles) {
    const QString path = source(10);
    ASSERT_TRUE(QDir(folder_.path()).mkdir("report_2_split.pdf")); // cannot be replaced by a file
    const Entries typed{"", "", "", "", "", "", "3"};
    type(path, typed);
    EXPECT_ANY_THROW(split());
    // The longest part is printed before the first file is written, so it appears although the
    // second file fails.
    EXPECT_EQ(printed_, "4\n"); // 4, 3 and 3 pages
    EXPECT_TRUE(script_.boxes.empty());
    // File 1 stays, file 3 is not begun, and no hidden temporary is left from the failed file.
    EXPECT_EQ(outputs(), QStringList({"report_1_split.pdf"}));
    EXPECT_EQ(fixtures::shown_page_numbers(output(1)), pages(1, 4));
    EXPECT_EQ(entries(), typed);
}

TEST_F(SplitTab, AnOwnerOnlyProtectedSourceIsSplit) {
    const QString path = folder_.filePath("report.pdf");
    fixtures::write_file(path, fixtures::encrypted_pdf(fixtures::labelled_pdf(4), ""));
    type(path, {"2", "3", "", "", "", "", ""});
    split();
    EXPECT_EQ(script_.boxes, std::vector<Box>({range_box(1, 1)}));
    EXPECT_EQ(fixtures::shown_page_numbers(output(1)), pages(2, 3));
}

} // namespace
