/*
 * Checks that marking cells with a fill changes nothing else in a workbook. Each test writes a
 * workbook, loads it into WorkbookMarks and, in most cases, fills some cells and saves, then looks
 * at the package's parts, its cells or the folder around it. Loading, filling and saving happen in
 * that order, and the file on disk is compared with its state before. The failing saves must leave
 * what was there untouched.
 */
#include "platform/workbook_error.h"
#include "platform/workbook_marks.h"
#include "platform/workbook_reader.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/workbook_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <unistd.h>

namespace {

using fixtures::CellFill;
using fixtures::CellValue;
using platform::workbook::Mark;
using platform::workbook::WorkbookMarks;

std::string text(const char* value) {
    return value;
}

const std::string first_sheet = "xl/worksheets/sheet1.xml";
const std::string active_sheet = "xl/worksheets/sheet2.xml";
const CellFill green{"solid", "FF00FF00", "FF00FF00"};
const CellFill red{"solid", "FFFF0000", "FFFF0000"};
const CellFill yellow{"solid", "FFFFFF00", ""}; // libxlsxwriter leaves the background indexed

class WorkbookMarking : public testing::Test {
  protected:
    // A list on the first sheet, and an active second sheet with column A bold on yellow,
    // a chart and a comment in the package.
    void SetUp() override {
        book = folder.filePath("list.xlsx");
        // active_sheet counts from zero, so 1 makes "Marks" the active sheet, and that is the one
        // stored as sheet2.xml.
        fixtures::write_workbook(book, {.sheets = {{.name = "List",
                                                    .rows = {{text("File"), text("Password")},
                                                             {text("a"), 1.0},
                                                             {text("b"), 2.0},
                                                             {text("c"), 3.0}}},
                                                   {.name = "Marks",
                                                    .rows = {{text("Head"), text("x")},
                                                             {text("keep"), 5.0},
                                                             {7.0},
                                                             {fixtures::Date{2024, 3, 5}}},
                                                    .yellow_column_a = true}},
                                        .active_sheet = 1,
                                        .chart = true,
                                        .comment = true});
        before = fixtures::workbook_parts(book);
    }

    QTemporaryDir folder;
    QString book;
    std::map<std::string, std::string> before;
};

TEST_F(WorkbookMarking, FillsOnlyTheMarkedCellsOfTheActiveSheetAndKeepsEveryOtherPart) {
    // Taken before the marking, to show afterwards that only the fill of A2 changed and that the
    // text in A2 and the date in A4 survived.
    const auto format_a2 = fixtures::cell_format_without_fill(book, active_sheet, "A2");
    const auto value_a2 = fixtures::cell_value(book, active_sheet, "A2");
    const auto value_a4 = fixtures::cell_value(book, active_sheet, "A4");
    auto marks = WorkbookMarks::load(book);
    // Row and column count from 1 here, so (2, 1) is A2.
    marks.fill(2, 1, Mark::green);
    marks.fill(3, 1, Mark::red);
    marks.fill(4, 1, Mark::green);
    marks.save();

    // A1 was not marked and keeps the column's yellow, although A2 to A4 below it shared that
    // format.
    EXPECT_EQ(fixtures::cell_fill(book, active_sheet, "A1"), yellow);
    EXPECT_EQ(fixtures::cell_fill(book, active_sheet, "A2"), green);
    EXPECT_EQ(fixtures::cell_fill(book, active_sheet, "A3"), red);
    EXPECT_EQ(fixtures::cell_fill(book, active_sheet, "A4"), green);
    // The same cell on the sheet that is not active stays without a fill.
    EXPECT_EQ(fixtures::cell_fill(book, first_sheet, "A2"), (CellFill{"none", "", ""}));
    EXPECT_EQ(fixtures::cell_format_without_fill(book, active_sheet, "A2"), format_a2);
    EXPECT_EQ(fixtures::cell_value(book, active_sheet, "A2"), value_a2);
    EXPECT_EQ(fixtures::cell_value(book, active_sheet, "A4"), value_a4);
    EXPECT_EQ(fixtures::row_texts(platform::workbook::read_first_sheet(book).rows.at(3)),
              (std::vector<QString>{"c", "3"}));

    const auto after = fixtures::workbook_parts(book);
    // Equal counts, together with every old name being found again, mean that no part was added or
    // lost.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
        ASSERT_TRUE(after.contains(name)) << name;
        // Only two parts may differ: the sheet whose cells now point to other formats, and the
        // styles that hold those formats.
        if (name != active_sheet && name != "xl/styles.xml") {
            EXPECT_EQ(after.at(name), bytes) << name;
        }
    }
    // Guards the fixture: without a chart and a comment in the package, the loop above would not
    // show that such parts are kept.
    EXPECT_TRUE(before.contains("xl/charts/chart1.xml"));
    EXPECT_TRUE(before.contains("xl/comments1.xml"));
}

// Cell references of the sheet's rows, in document order.
std::vector<std::string> cell_order(const std::string& sheet_xml) {
    pugi::xml_document sheet;
    sheet.load_string(sheet_xml.c_str());
    std::vector<std::string> order;
    // Each entry pairs the row's number with the cell's reference, as in "4:B4", so a cell put
    // into the wrong row shows up as well as one out of order.
    for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node cell : row.children("c"))
            order.push_back(std::string(row.attribute("r").value()) + ":" +
                            cell.attribute("r").value());
    return order;
}

TEST(WorkbookMarkingGaps, CreatesMissingRowsAndCellsInTheirPlaces) {
    QTemporaryDir folder;
    const QString book = folder.filePath("gaps.xlsx");
    // Rows 2 and 3 are empty and row 4 has a value only in column B, so the marks below need
    // cells, and in part rows, that may not exist yet.
    fixtures::write_workbook(
        book,
        {.sheets = {
             {.name = "S",
              .rows = {{text("File"), text("Password")}, {}, {}, {CellValue{}, text("only b")}}}}});
    auto marks = WorkbookMarks::load(book);
    // Marked out of order on purpose: A4 has to go before B4, row 2 between rows 1 and 4, and row
    // 6 after the last row.
    marks.fill(4, 1, Mark::red);
    marks.fill(2, 1, Mark::green);
    marks.fill(6, 1, Mark::green);
    marks.save();
    const std::string sheet = fixtures::workbook_parts(book).at(first_sheet);
    // Rows 3 and 5 were not marked, so they are not created.
    EXPECT_EQ(cell_order(sheet),
              (std::vector<std::string>{"1:A1", "1:B1", "2:A2", "4:A4", "4:B4", "6:A6"}));
    // The sheet's stated range has to grow with the new last row, from row 4 to row 6.
    EXPECT_NE(sheet.find("<dimension ref=\"A1:B6\"/>"), std::string::npos);
    EXPECT_EQ(fixtures::cell_fill(book, first_sheet, "A2"), green);
    EXPECT_EQ(fixtures::cell_fill(book, first_sheet, "A4"), red);
    EXPECT_EQ(fixtures::cell_fill(book, first_sheet, "A6"), green);
    // The second row read is row 4 of the sheet: rows without values are passed over, and a fill
    // alone does not turn row 2 into data.
    EXPECT_EQ(fixtures::row_texts(platform::workbook::read_first_sheet(book).rows.at(1)),
              (std::vector<QString>{"", "only b"}));
}

TEST_F(WorkbookMarking, MarkingAgainReusesTheMarkFormatsOfEarlierRuns) {
    // Loads the file afresh each time, so the formats of an earlier run can only be found in the
    // saved workbook.
    const auto mark_rows = [&](Mark first, Mark second) {
        auto marks = WorkbookMarks::load(book);
        marks.fill(2, 1, first);
        marks.fill(3, 1, second);
        marks.save();
        return fixtures::workbook_parts(book);
    };
    const auto once = mark_rows(Mark::green, Mark::red);
    mark_rows(Mark::red, Mark::green);
    EXPECT_EQ(fixtures::cell_fill(book, active_sheet, "A2"), red);
    const auto again = mark_rows(Mark::green, Mark::red);
    // The run in between swapped the colours, and this one swapped them back. Equal styles mean
    // that neither added a format; otherwise the styles would grow with each run.
    EXPECT_EQ(again.at("xl/styles.xml"), once.at("xl/styles.xml"));
    EXPECT_EQ(again.at(active_sheet), once.at(active_sheet));
}

TEST_F(WorkbookMarking, ASaveWithoutMarksKeepsEveryPart) {
    WorkbookMarks::load(book).save();
    EXPECT_EQ(fixtures::workbook_parts(book), before);
}

TEST_F(WorkbookMarking, AFailedSaveLeavesWhatIsThereAsItWas) {
    auto marks = WorkbookMarks::load(book);
    marks.fill(2, 1, Mark::green);
    // The workbook's name now belongs to a folder: the new package cannot take its place.
    ASSERT_TRUE(QFile::rename(book, book + ".moved"));
    ASSERT_TRUE(QDir().mkdir(book));
    EXPECT_ANY_THROW(marks.save());
    EXPECT_TRUE(QFileInfo(book).isDir());
    // The moved workbook is the one file expected. The folder now named like the book is not
    // counted, and a temporary file left by the failed save would make it two.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(",").toStdString();
}

TEST_F(WorkbookMarking, AReadOnlyWorkbookIsNotSavedOver) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files";
    auto marks = WorkbookMarks::load(book);
    marks.fill(2, 1, Mark::green);
    // Set after loading, so that it is the save that fails. On POSIX systems, renaming a new file
    // over a read-only one needs write access only to the folder, so a rename alone would not
    // refuse.
    ASSERT_TRUE(QFile::setPermissions(book, QFile::ReadOwner));
    EXPECT_ANY_THROW(marks.save());
    EXPECT_EQ(fixtures::workbook_parts(book), before);
}

TEST_F(WorkbookMarking, LoadingADamagedWorkbookFails) {
    // Replaces the workbook made by SetUp with plain text, which is no zip package.
    fixtures::write_file(book, "not a workbook");
    EXPECT_THROW(WorkbookMarks::load(book), platform::workbook::WorkbookError);
}

} // namespace
