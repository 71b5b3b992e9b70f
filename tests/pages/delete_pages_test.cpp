/*
 * Drives the Delete Pages tab as a user would: a test fills the source and range entries, presses
 * the button's handler and looks at the boxes shown, the files in the folder and the texts left in
 * the entries. The script records boxes and file dialogs and supplies the answers to the dialogs.
 * What the entries hold afterwards tells the outcomes apart: success and an "Error Opening File"
 * box leave them empty, while refused ranges and silent stops keep them.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "app/handlers.h"
#include "app/last_directory.h"
#include "pages/delete_pages.h"
#include "tests/pages/page_folder.h"
#include "tests/support/document_survey.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using app::seam::Box;
using app::seam::BoxKind;
namespace tab = pages::delete_pages;

// Set1 From, Set1 To, Set2 From, Set2 To, Set3 From, Set3 To.
using Ranges = std::array<QString, 6>;

// The tab keeps its entries in namespace-level pointers, so they are usable only after SetUp has
// called build. The frame, folder and script are members and therefore exist before that.
class DeletePagesTab : public testing::Test {
  protected:
    void SetUp() override {
        app::create_fonts();
        tab::build(&frame_);
    }
    // The first six follow the order of Ranges and the source comes last. type() relies on this by
    // index, and the tests that expect kept entries append the source after the ranges for the
    // same reason.
    static std::array<QLineEdit*, 7> entries() {
        return {tab::set1startpage, tab::set1endpage, tab::set2startpage, tab::set2endpage,
                tab::set3startpage, tab::set3endpage, tab::dsfilename};
    }
    // Sets all seven entries, so an empty string clears whatever an entry held before.
    void type(const QString& source, const Ranges& ranges) {
        tab::dsfilename->setText(source);
        for (size_t i = 0; i < ranges.size(); ++i)
            entries()[i]->setText(ranges[i]);
    }
    static std::vector<QString> texts() {
        std::vector<QString> result;
        for (auto* entry : entries())
            result.push_back(entry->text());
        return result;
    }
    static bool all_empty() {
        for (const auto& text : texts())
            if (!text.isEmpty())
                return false;
        return true;
    }
    // Presses Delete Page(s) the way the button does.
    static void press() { app::run_handler(tab::delPages); }

    QWidget frame_;
    PageFolder folder_;
    app::seam::Script script_;
};

// One row of the table below: six range texts for a ten-page source, and either the pages that
// remain or the box that refuses them.
struct WorkedExample {
    const char* name;
    // The sets don't treat page 1 alike. Set 1 can delete it, but "1" to "4" in set 2 deletes 2 to
    // 4, and "1" to "1" there deletes nothing.
    Ranges ranges;
    std::vector<int> written;        // the pages of "_Updated.pdf"
    std::optional<Box> refusal = {}; // the box instead, with no file and the entries kept
};

class DeleteWorkedExample : public DeletePagesTab,
                            public testing::WithParamInterface<WorkedExample> {};

TEST_P(DeleteWorkedExample, WritesTheKeptPagesOfATenPageSource) {
    const auto& example = GetParam();
    const QString source = folder_.pdf("report.pdf", 10);
    // Read before the press, since the source must stay untouched whether the ranges are accepted
    // or refused.
    const auto source_bytes = fixtures::read_file(source);
    type(source, example.ranges);

    press();

    const QString output = folder_.path("report_Updated.pdf");
    EXPECT_EQ(fixtures::read_file(source), source_bytes);
    // A refusal shows exactly one box, writes nothing and leaves the entries as typed, so that the
    // ranges can be corrected and tried again.
    if (example.refusal) {
        EXPECT_EQ(script_.boxes, std::vector<Box>{*example.refusal});
        EXPECT_FALSE(QFileInfo::exists(output));
        std::vector<QString> kept(example.ranges.begin(), example.ranges.end());
        kept.push_back(source);
        EXPECT_EQ(texts(), kept);
        return;
    }
    // The path follows "as:" without a space and in the platform's own separators, so the expected
    // text is built the same way.
    EXPECT_EQ(script_.boxes,
              (std::vector<Box>{{BoxKind::information, "Delete Pages",
                                 "Success!! Selected Page(s) Deleted. File saved as:" +
                                     QDir::toNativeSeparators(output)}}));
    // The pages are known by the numbers shown on them, so this checks which pages were kept and
    // in what order, not just how many.
    EXPECT_EQ(fixtures::shown_page_numbers(output), example.written);
    EXPECT_TRUE(all_empty());
}

// A null string compares equal to the empty text that an entry gives back, so ranges with it can
// be matched against texts().
const QString none;
const Box reversed{BoxKind::error, "Delete Pages",
                   "Error!! (Set1) From Page is greater than To Page. Nothing was deleted and no "
                   "file was written."};

// Set 1 with only a To starts at page 1: "4" leaves 5 to 10. With only a From, "1" deletes page 1
// but "4" deletes nothing. Numbers outside the file are cut to it: 8 to 12 deletes 8 to 10, and 0
// to 2 deletes 1 and 2. One reversed set refuses the whole request, even when set 1 is valid. Sets
// count together, so 1 to 4 with 5 to 12 is refused for leaving no page. In "three_sets" the pages
// 2, 3, 9 and 10 go. An empty set 1 stops the request although set 2 is filled.
INSTANTIATE_TEST_SUITE_P(
    Table, DeleteWorkedExample,
    testing::Values(
        WorkedExample{"set1_3_to_5", {"3", "5", none, none, none, none}, {1, 2, 6, 7, 8, 9, 10}},
        WorkedExample{
            "set1_1_to_1", {"1", "1", none, none, none, none}, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        WorkedExample{"set1_to_4_only", {none, "4", none, none, none, none}, {5, 6, 7, 8, 9, 10}},
        WorkedExample{"set1_from_4_only",
                      {"4", none, none, none, none, none},
                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        WorkedExample{
            "set1_from_1_only", {"1", none, none, none, none, none}, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        WorkedExample{"set1_5_to_3_is_refused", {"5", "3", none, none, none, none}, {}, reversed},
        WorkedExample{"set3_4_to_2_is_refused",
                      {"1", "1", none, none, "4", "2"},
                      {},
                      Box{BoxKind::error, "Delete Pages",
                          "Error!! (Set3) From Page is greater than To Page. Nothing was deleted "
                          "and no file was written."}},
        WorkedExample{"set1_8_to_12", {"8", "12", none, none, none, none}, {1, 2, 3, 4, 5, 6, 7}},
        WorkedExample{"set1_0_to_2", {"0", "2", none, none, none, none}, {3, 4, 5, 6, 7, 8, 9, 10}},
        WorkedExample{
            "set1_to_0_only", {none, "0", none, none, none, none}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        WorkedExample{"set1_1_to_10_is_refused",
                      {"1", "10", none, none, none, none},
                      {},
                      Box{BoxKind::error, "Delete Pages",
                          "Error!! The selected pages are all the pages of the file, and a PDF "
                          "needs at least one page. No file was written."}},
        WorkedExample{"every_page_by_two_sets_is_refused",
                      {"1", "4", "5", "12", none, none},
                      {},
                      Box{BoxKind::error, "Delete Pages",
                          "Error!! The selected pages are all the pages of the file, and a PDF "
                          "needs at least one page. No file was written."}},
        WorkedExample{
            "set2_reaches_page_2_not_1", {"2", "3", "1", "4", none, none}, {1, 5, 6, 7, 8, 9, 10}},
        WorkedExample{"set2_1_to_1_deletes_nothing",
                      {"3", "3", "1", "1", none, none},
                      {1, 2, 4, 5, 6, 7, 8, 9, 10}},
        WorkedExample{"three_sets", {"2", "2", none, "3", "9", "20"}, {1, 4, 5, 6, 7, 8}},
        WorkedExample{
            "set1_empty",
            {none, none, "2", "5", none, none},
            {},
            Box{BoxKind::information, "Delete Pages", "Please Enter proper Start and End Page"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The ranges are valid here, so the box can only come from the empty source.
TEST_F(DeletePagesTab, AnEmptySourceIsAFileErrorThatKeepsTheEntries) {
    type("", {"3", "5", "", "", "", ""});
    press();
    EXPECT_EQ(script_.boxes, (std::vector<Box>{{BoxKind::error, "Delete Pages",
                                                "File Error!! Please select a valid file"}}));
    EXPECT_EQ(texts(), (std::vector<QString>{"3", "5", "", "", "", "", ""}));
}

// A case that ends with no message at all: the source can't be used, or an entry is not a whole
// number.
struct SilentStop {
    const char* name;
    enum { missing, not_pdf, ten_pages } source;
    Ranges ranges;
};

class DeleteSilentStop : public DeletePagesTab, public testing::WithParamInterface<SilentStop> {};

TEST_P(DeleteSilentStop, StopsWithoutABoxAndKeepsEverything) {
    const auto& stop = GetParam();
    // The same path is typed in all three cases; for a missing source no file is made there.
    QString source = folder_.path("report.pdf");
    if (stop.source == SilentStop::not_pdf)
        folder_.file("report.pdf", "plain text, no PDF");
    else if (stop.source == SilentStop::ten_pages)
        folder_.pdf("report.pdf", 10);
    // Listed after the source is made and before the press, so any file the handler adds shows up
    // as a difference.
    const QStringList before = folder_.files();
    type(source, stop.ranges);

    press();

    EXPECT_TRUE(script_.boxes.empty());
    EXPECT_EQ(folder_.files(), before);
    std::vector<QString> expected(stop.ranges.begin(), stop.ranges.end());
    expected.push_back(source);
    EXPECT_EQ(texts(), expected);
}

// "3.0" is no whole number, and two blanks are not the same as an empty entry. "9x" stands in the
// last entry while set 1 is valid, so a bad text in any later set has to stop the deletion before
// a file is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteSilentStop,
    testing::Values(
        SilentStop{"missing_source", SilentStop::missing, {"3", "5", "", "", "", ""}},
        SilentStop{"not_a_pdf", SilentStop::not_pdf, {"3", "5", "", "", "", ""}},
        SilentStop{"decimal_point", SilentStop::ten_pages, {"3.0", "5", "", "", "", ""}},
        SilentStop{"blanks_only", SilentStop::ten_pages, {"3", "5", "  ", "", "", ""}},
        SilentStop{"last_entry_letters", SilentStop::ten_pages, {"3", "5", "", "", "", "9x"}}),
    [](const auto& info) { return std::string(info.param.name); });

// " 3 " and a tab before 4 read as 3 and 4, so pages 1, 2 and 5 of five remain.
TEST_F(DeletePagesTab, BlanksAroundANumberAreIgnored) {
    const QString source = folder_.pdf("report.pdf", 5);
    type(source, {" 3 ", "\t4", "", "", "", ""});
    press();
    EXPECT_EQ(fixtures::shown_page_numbers(folder_.path("report_Updated.pdf")),
              std::vector<int>({1, 2, 5}));
}

TEST_F(DeletePagesTab, AFailedWriteShowsItsBoxEmptiesTheEntriesAndLeavesNoFile) {
    const QString source = folder_.pdf("report.pdf", 4);
    const QString output = folder_.path("report_Updated.pdf");
    // A folder can't be replaced by a file, so the write fails after the source and the ranges
    // have been accepted.
    ASSERT_TRUE(QDir().mkdir(output)); // a folder where the file should go
    type(source, {"2", "2", "", "", "", ""});

    press();

    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].kind, BoxKind::error);
    EXPECT_EQ(script_.boxes[0].title, "Error Opening File");
    // Only the start is compared, as the reason behind it isn't fixed by this test.
    EXPECT_TRUE(script_.boxes[0].message.startsWith("An error occurred accessing the file: "));
    EXPECT_TRUE(all_empty());
    EXPECT_TRUE(QFileInfo(output).isDir());
    // The source is the one file left, so the failed write leaves no partial or temporary file
    // behind.
    EXPECT_EQ(folder_.files(), QStringList{"report.pdf"});
}

// Unlike a file that is no PDF, which stops silently, a locked one shows a box and empties the
// entries.
TEST_F(DeletePagesTab, ASourceThatNeedsAPasswordIsAnErrorWhileItsPagesAreRead) {
    const QString source =
        folder_.file("locked.pdf", fixtures::encrypted_pdf(fixtures::labelled_pdf(4), "Secret 1"));
    type(source, {"2", "2", "", "", "", ""});

    press();

    ASSERT_EQ(script_.boxes.size(), 1u);
    EXPECT_EQ(script_.boxes[0].title, "Error Opening File");
    EXPECT_TRUE(all_empty());
    EXPECT_EQ(folder_.files(), QStringList{"locked.pdf"});
}

TEST_F(DeletePagesTab, TheOutputHoldsTheKeptPagesWithTheirLabelsAndReplacesAnEarlierOne) {
    // The source's name already ends in "_Updated", and the suffix is simply added again: the
    // output is "a_Updated_Updated.pdf", whose older bytes must give way.
    const QString source =
        folder_.file("a_Updated.pdf",
                     fixtures::labelled_pdf({.pages = 4, .outline = true, .page_labels = true}));
    const QString output = folder_.file("a_Updated_Updated.pdf", "an older output");
    type(source, {"2", "3", "", "", "", ""});

    press();

    EXPECT_EQ(fixtures::shown_page_numbers(output), std::vector<int>({1, 4}));
    const auto kept = fixtures::survey(output);
    // Bookmarks to the deleted pages 2 and 3 are gone, and the one for page 4 now leads to page 2
    // of the output.
    EXPECT_EQ(kept.bookmarks,
              (std::vector<fixtures::Bookmark>{{0, "Page 1", 1}, {0, "Page 4", 2}}));
    // The last page keeps its label "iv" and isn't renumbered to "ii".
    EXPECT_EQ(kept.labels, (std::vector<std::string>{"i", "iv"}));
}

// The first press empties the source entry on success, so the second meets the same error as a
// press on an empty tab.
TEST_F(DeletePagesTab, ASecondPressAfterSuccessFindsNoSource) {
    type(folder_.pdf("report.pdf", 3), {"1", "1", "", "", "", ""});
    press();
    press();
    ASSERT_EQ(script_.boxes.size(), 2u);
    EXPECT_EQ(script_.boxes[1],
              (Box{BoxKind::error, "Delete Pages", "File Error!! Please select a valid file"}));
}

TEST_F(DeletePagesTab, TheOpenerFillsTheSourceEntryOnly) {
    app::last_directory = "/start/here";
    tab::dsfilename->setText("old.pdf");
    // One answer is queued for two dialogs, so the second call finds none and counts as cancelled,
    // which empties the entry instead of keeping the earlier choice.
    script_.answer_file("/docs/picked.pdf");
    tab::openfile();
    EXPECT_EQ(tab::dsfilename->text(), "/docs/picked.pdf");
    tab::openfile(); // cancelled
    EXPECT_EQ(tab::dsfilename->text(), "");
    ASSERT_EQ(script_.file_dialogs.size(), 2u);
    EXPECT_FALSE(script_.file_dialogs[0].multiple);
    EXPECT_EQ(script_.file_dialogs[0].folder, "/start/here");
    // The dialog opens in the remembered folder, but picking a file from /docs doesn't change what
    // is remembered.
    EXPECT_EQ(app::last_directory, "/start/here");
}

} // namespace
