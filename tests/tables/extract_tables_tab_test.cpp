/*
 * Runs the handlers of the table extraction tab against a real PDF on disk and checks three
 * results: the message boxes shown, the files written and the text left in the tab's entries. The
 * fixture builds the tab, writes a four-page report into a temporary folder and points the source
 * entry at it. Tests then fill the page entries, start a handler while a dialog script is alive,
 * and read the CSV or workbook back. The widgets are reached through the tab's namespace, so a
 * test that runs several handlers carries their state from one run to the next.
 */
#include "app/dialog_seam.h"
#include "app/fonts.h"
#include "app/handlers.h"
#include "tables/extract_tables.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/shown_boxes.h"
#include "tests/support/table_fixtures.h"
#include "tests/tables/workbook_sheets.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

namespace tab = tables::extract_tables;
using Shown = std::vector<std::string>;
using Texts = std::vector<std::vector<std::string>>;

const auto shown = fixtures::shown_boxes;

// Four pages: a ruled table, a borderless one, another ruled one, and running text only.
std::string report_pdf() {
    std::vector<fixtures::PageDrawing> pages(4);
    // The grid drawer takes rows of ExpectedCell and the plain one takes strings, so this builds
    // each cell from its string through the vector's range constructor.
    auto cells = [](std::vector<std::vector<std::string>> rows) {
        std::vector<std::vector<fixtures::ExpectedCell>> out;
        for (auto& row : rows)
            out.emplace_back(row.begin(), row.end());
        return out;
    };
    fixtures::draw_grid(
        pages[0],
        {72, 100, {120, 80}, 20, cells({{"Branch", "Staff"}, {"North", "12"}, {"South", "8"}})});
    // Two columns, as on page 1: the join test needs the equal count to continue one table over
    // both pages.
    fixtures::draw_plain(
        pages[1],
        {72, 100, {160, 90}, 14, {{"Month", "Orders"}, {"January", "320"}, {"March", "410"}}});
    // "1,000" and "007" are chosen for their conversions: the CSV has to quote the comma, and a
    // workbook may turn the first into a number but not the second.
    fixtures::draw_grid(pages[2], {72,
                                   100,
                                   {120, 80, 80},
                                   20,
                                   cells({{"Fund", "Units", "Code"}, {"Growth", "1,000", "007"}})});
    // Page 4 exists but holds no table, which separates "no tables found" from "does not exist" in
    // the failure cases.
    pages[3].paragraph(72, 100, 440, 8);
    return fixtures::drawings_pdf(pages);
}

// Expected sheets start with a row of column numbers counted from 0; the table's own heading is
// the second row.
const Texts page1{{"0", "1"}, {"Branch", "Staff"}, {"North", "12"}, {"South", "8"}};
const Texts page2{{"0", "1"}, {"Month", "Orders"}, {"January", "320"}, {"March", "410"}};
// The workbook gives 1000 without its comma because the cell is a number, while the CSV keeps
// "1,000" as printed.
const Texts page3{{"0", "1", "2"}, {"Fund", "Units", "Code"}, {"Growth", "1000", "007"}};

class ExtractTablesTab : public testing::Test {
  protected:
    // The tab has to be built before its entries are used. The page count label is set by hand
    // because most tests never run the opener, yet they check whether a handler clears or keeps
    // it.
    void SetUp() override {
        app::create_fonts();
        tab::build(&frame);
        source = folder.filePath("report.pdf");
        fixtures::write_file(source, report_pdf());
        tab::exfilename->setText(source);
        tab::expdfsize->setText("4 Total Pages");
    }

    QString output(const QString& name) const {
        return QDir::toNativeSeparators(folder.filePath(name));
    }
    // The script must exist before the handler starts, so that it receives the boxes, and they are
    // read before it goes out of scope.
    Shown run(void (*handler)()) {
        app::seam::Script script;
        app::run_handler(handler);
        return shown(script);
    }
    // Also checks that sheets are named "Table 1", "Table 2" and so on in order. A wrong name is
    // reported without stopping, so the cell texts are still compared.
    std::vector<Texts> workbook(const QString& name) const {
        std::vector<Texts> out;
        std::size_t n = 1;
        for (const auto& sheet : tables_test::read_sheets(folder.filePath(name))) {
            EXPECT_EQ(sheet.name, "Table " + std::to_string(n++));
            out.push_back(tables_test::texts(sheet));
        }
        return out;
    }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }

    QWidget frame;
    // The folder is removed with its contents after each test, so every test starts with
    // report.pdf as the only file.
    QTemporaryDir folder;
    QString source;
};

std::string success(const char* title, const QString& path) {
    return std::string("info: ") + title +
           " / Tables Extracted Successfully and stored in: " + path.toStdString();
}

// Method 1: one CSV per page or for all pages; the source entry and label empty afterwards.
TEST_F(ExtractTablesTab, Method1_AllPages_WritesEveryTableToOneCsv) {
    // This method leaves the range entry unread: 2-3 would drop page 1, yet the Branch table is
    // expected in the CSV.
    tab::range_pg->setText("2-3");
    EXPECT_EQ(run(tab::extractTable),
              Shown{success("Extract Tables", output("report_tables.csv"))});
    // The file opens with a UTF-8 byte order mark, lines end in CRLF, and an empty line separates
    // tables but does not follow the last one.
    EXPECT_EQ(fixtures::read_file(folder.filePath("report_tables.csv")),
              "\xEF\xBB\xBF"
              "Branch,Staff\r\nNorth,12\r\nSouth,8\r\n\r\n"
              "Month,Orders\r\nJanuary,320\r\nMarch,410\r\n\r\n"
              "Fund,Units,Code\r\nGrowth,\"1,000\",007\r\n");
    EXPECT_EQ(tab::exfilename->text(), "");
    EXPECT_EQ(tab::expdfsize->text(), "");
    EXPECT_EQ(tab::range_pg->text(), "2-3");
}

TEST_F(ExtractTablesTab, Method1_PageNumber_NamesTheCsvAfterIt) {
    // The entry is read as a number, so " 02" selects page 2 and gives "report2" in the name,
    // while the typed text stays as it was.
    tab::expgno->setText(" 02");
    EXPECT_EQ(run(tab::extractTable),
              Shown{success("Extract Tables", output("report2_tables.csv"))});
    EXPECT_EQ(fixtures::read_file(folder.filePath("report2_tables.csv")),
              "\xEF\xBB\xBFMonth,Orders\r\nJanuary,320\r\nMarch,410\r\n");
    EXPECT_EQ(tab::expgno->text(), " 02");
    // Again: the CSV is replaced without a question.
    tab::exfilename->setText(source);
    EXPECT_EQ(run(tab::extractTable),
              Shown{success("Extract Tables", output("report2_tables.csv"))});
    EXPECT_EQ(files(), (QStringList{"report.pdf", "report2_tables.csv"}));
}

TEST_F(ExtractTablesTab, Method1_Failures_ShowTheErrorAndWriteNothing) {
    // One case for each way to fail: text that is no number, a page without tables, and pages
    // beyond either end, since counting starts at 1.
    const struct {
        QString page;
        std::string message;
    } cases[] = {
        {"2a", "not a whole number"},
        {"4", "An error occurred: no tables found on page 4"},
        {"9", "An error occurred: page 9 does not exist: the document has 4 pages"},
        {"0", "An error occurred: page 0 does not exist: the document has 4 pages"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        // A failed run empties the source and the label too, so both are set again for each case.
        tab::exfilename->setText(source);
        tab::expdfsize->setText("4 Total Pages");
        tab::expgno->setText(c.page);
        const Shown boxes = run(tab::extractTable);
        // Stops here if there is no box, as the next lines read the first one.
        ASSERT_EQ(boxes.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(boxes[0].rfind("error: Error In Table Extraction / An error occurred: ", 0), 0u);
        EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
        EXPECT_EQ(tab::exfilename->text(), "");
        EXPECT_EQ(tab::expdfsize->text(), "");
        EXPECT_EQ(tab::expgno->text(), c.page);
    }
    EXPECT_EQ(files(), QStringList{"report.pdf"});
}

TEST_F(ExtractTablesTab, Method1_EmptySource_ShowsInvalidFileNameAndClearsTheLabel) {
    tab::exfilename->clear();
    EXPECT_EQ(run(tab::extractTable),
              Shown{"error: Error!! Extract Tables / Error!! Invalid File Name"});
    EXPECT_EQ(tab::expdfsize->text(), "");
}

// Method 2: the page text goes to the extractor unchanged and into the name.
TEST_F(ExtractTablesTab, Method2_PageLists_WriteOneSheetPerTable) {
    // Sheets follow the order asked for: "3, 1-2" gives pages 3, 1, 2, and its space and comma
    // stay in the file name. An empty entry means the same as "all".
    const struct {
        QString page_text;
        QString name;
        std::vector<Texts> sheets;
    } cases[] = {
        {"1,2,3", "report1,2,3_tables.xlsx", {page1, page2, page3}},
        {"all", "reportall_tables.xlsx", {page1, page2, page3}},
        {"", "report_tables.xlsx", {page1, page2, page3}},
        {"3, 1-2", "report3, 1-2_tables.xlsx", {page3, page1, page2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page_text.toStdString());
        tab::expgno->setText(c.page_text);
        EXPECT_EQ(run(tab::extractMTable),
                  Shown{success("Extract Multiple Tables", output(c.name))});
        EXPECT_EQ(workbook(c.name), c.sheets);
        // Unlike method 1, the source and label survive a run, so the loop need not restore them.
        EXPECT_EQ(tab::exfilename->text(), source);
        EXPECT_EQ(tab::expgno->text(), c.page_text);
        EXPECT_EQ(tab::expdfsize->text(), "4 Total Pages");
    }
}

TEST_F(ExtractTablesTab, Method2_NumbersAreNumbersAndCodesStayText) {
    tab::expgno->setText("3");
    run(tab::extractMTable);
    const auto sheets = tables_test::read_sheets(folder.filePath("report3_tables.xlsx"));
    ASSERT_EQ(sheets.size(), 1u);
    // The column number in the heading row is a numeric cell too, not text.
    EXPECT_EQ(sheets[0].rows[0][2], (tables_test::SheetCell{"2", true}));
    EXPECT_EQ(sheets[0].rows[2][1], (tables_test::SheetCell{"1000", true}));
    // Stored as a number, 007 would lose its leading zeros.
    EXPECT_EQ(sheets[0].rows[2][2], (tables_test::SheetCell{"007", false}));
}

TEST_F(ExtractTablesTab, Method2_Failures_ShowTheErrorAndWriteNothing) {
    // One bad page fails the whole selection: "1-9" writes nothing although pages 1 to 3 have
    // tables.
    const struct {
        QString page_text;
        std::string box;
    } cases[] = {
        {"4", "error: Error In Table Extraction / An error occurred: no tables found on page 4"},
        {"1-9", "error: Error In Table Extraction / An error occurred: page 9 does not exist: "
                "the document has 4 pages"},
        {"one", "error: Error In Table Extraction / An error occurred: invalid page selection "
                "\"one\": use all, a page number, a list such as 1,3 or a range such as 2-5"},
        {"../1", "error: Error In Table Extraction / An error occurred: invalid page selection "
                 "\"../1\": use all, a page number, a list such as 1,3 or a range such as 2-5"},
    };
    for (const auto& c : cases) {
        tab::expgno->setText(c.page_text);
        EXPECT_EQ(run(tab::extractMTable), Shown{c.box});
    }
    tab::exfilename->clear();
    EXPECT_EQ(run(tab::extractMTable),
              Shown{"error: Error!! Extract Tables / Error!! Invalid File Name"});
    EXPECT_EQ(files(), QStringList{"report.pdf"});
    // The page text becomes part of the file name, so "../1" could lead out of the folder; the
    // parent is searched as well.
    EXPECT_EQ(QDir(folder.filePath("..")).entryList({"*_tables.xlsx"}), QStringList{});
}

// Method 3: the handler's own list or range; the range wins; pages outside are skipped.
TEST_F(ExtractTablesTab, Method3_ListsAndRanges) {
    // Order and repeats are kept, so "2,2" gives the same table twice. Pages outside the document
    // are dropped where method 2 reports them: "0,-1,3" leaves page 3, and "3-9" also passes over
    // page 4, which has no table.
    const struct {
        QString numbers, range;
        std::vector<Texts> sheets;
    } cases[] = {
        {"3,1", "", {page3, page1}}, {"2,2", "", {page2, page2}},    {"1, 2", "", {page1, page2}},
        {"", "3-9", {page3}},        {"1,2", "2-3", {page2, page3}}, {"0,-1,3", "", {page3}},
        {"7,1", "", {page1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.numbers + " | " + c.range).toStdString());
        tab::expgno->setText(c.numbers);
        tab::range_pg->setText(c.range);
        EXPECT_EQ(run(tab::extract_tables_from_pdf),
                  Shown{success("Extract Multiple Tables", output("report_tables.xlsx"))});
        // The name does not depend on the pages, so each case overwrites the last workbook.
        // Neighbouring cases expect different sheets, so a file left from the previous round would
        // not match.
        EXPECT_EQ(workbook("report_tables.xlsx"), c.sheets);
        EXPECT_EQ(tab::expgno->text(), c.numbers);
        EXPECT_EQ(tab::range_pg->text(), c.range);
        EXPECT_EQ(tab::exfilename->text(), source);
    }
}

TEST_F(ExtractTablesTab, Method3_MalformedInputs_ShowTheErrorAndWriteNothing) {
    // "x" with the valid range "2-3" must still fail: the list is checked even when the range
    // would win. "4" is well formed, but no table remains once it is the only page.
    const struct {
        QString numbers, range;
    } cases[] = {{"1,2,", ""}, {"1,,2", ""}, {"", "5"}, {"", "1-2-3"},
                 {"x", "2-3"}, {"", "2-b"},  {"4", ""}, {"", "3-2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.numbers + " | " + c.range).toStdString());
        tab::expgno->setText(c.numbers);
        tab::range_pg->setText(c.range);
        const Shown boxes = run(tab::extract_tables_from_pdf);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind("error: Error In Table Extraction / An error occurred: ", 0), 0u);
    }
    EXPECT_EQ(files(), QStringList{"report.pdf"});
}

TEST_F(ExtractTablesTab, Method3_NothingToDo_ShowsNothing) {
    // Both page entries are empty here, and below the source is; either way this handler stays
    // silent, where the other two report an invalid file name for an empty source.
    EXPECT_EQ(run(tab::extract_tables_from_pdf), Shown{});
    tab::exfilename->clear();
    tab::expgno->setText("1");
    EXPECT_EQ(run(tab::extract_tables_from_pdf), Shown{});
    EXPECT_EQ(files(), QStringList{"report.pdf"});
}

// Off at start, so that each table found on a page gets its sheet; checked, the table of page
// 1 going on over page 2 (as many columns) becomes one.
TEST_F(ExtractTablesTab, JoinPagesCheckBox_JoinsATableContinuedOverPages) {
    EXPECT_FALSE(tab::join_pages->isChecked());
    EXPECT_EQ(tab::join_pages->text(), "Join tables continued over pages");
    tab::expgno->setText("1,2");
    tab::join_pages->setChecked(true);
    EXPECT_EQ(run(tab::extractMTable),
              Shown{success("Extract Multiple Tables", output("report1,2_tables.xlsx"))});
    Texts joined = page1;
    // Skips only page 2's row of column numbers. Its heading "Month, Orders" stays as an ordinary
    // row, so the single sheet has seven rows.
    joined.insert(joined.end(), page2.begin() + 1, page2.end());
    EXPECT_EQ(workbook("report1,2_tables.xlsx"), std::vector<Texts>{joined});
}

TEST_F(ExtractTablesTab, Opener_ShowsThePageCount) {
    {
        app::seam::Script script;
        // The answer is queued before the handler runs, as the file dialog is answered from the
        // script.
        script.answer_file(source);
        app::run_handler(tab::openfilet);
    }
    EXPECT_EQ(tab::exfilename->text(), source);
    EXPECT_EQ(tab::expdfsize->text(), "4 Total Pages");
    const QString damaged = folder.filePath("damaged.pdf");
    // An unreadable file still goes into the source entry, but no box appears and the label keeps
    // the earlier count.
    fixtures::write_file(damaged, "not a pdf");
    {
        app::seam::Script script;
        script.answer_file(damaged);
        app::run_handler(tab::openfilet);
        EXPECT_TRUE(script.boxes.empty());
    }
    EXPECT_EQ(tab::exfilename->text(), damaged);
    EXPECT_EQ(tab::expdfsize->text(), "4 Total Pages");
    {
        app::seam::Script script;
        // With no file answered, the source entry is emptied while the label stays.
        app::run_handler(tab::openfilet);
    }
    EXPECT_EQ(tab::exfilename->text(), "");
    EXPECT_EQ(tab::expdfsize->text(), "4 Total Pages");
}

} // namespace
