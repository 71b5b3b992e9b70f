/*
 * Exercises the reading of a workbook's first sheet, from ordinary cells to input that has to be
 * refused. Well-formed books come from a description handed to the fixture writer; odd ones start
 * as a good workbook in which write_with_part sets a single part to hand-made content, so the rest
 * of the package stays as it was. The result is checked as rows that carry their sheet row number
 * and their cells, plus a column count, and refusals are expected as WorkbookError.
 */
#include "platform/workbook_error.h"
#include "platform/workbook_reader.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/workbook_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fixtures::CellValue;
using fixtures::Date;
using fixtures::Formula;
using platform::workbook::read_first_sheet;
using platform::workbook::WorkbookError;

using Texts = std::vector<QString>;
std::string text(const char* value) {
    return value;
}

class WorkbookReader : public testing::Test {
  protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

// Row 3 is blank, so six rows written give five read, and each keeps its number in the sheet
// rather than its position: 1, 2, 4, 5, 6. Whole numbers lose the decimal part (1234.0 reads as
// 1234), dates come out as year-month-day, and a formula gives its stored value, 2. A missing cell
// or an empty string reads as empty text.
TEST_F(WorkbookReader, CellsReadAsTypedAndBlankRowsAreLeftOut) {
    const QString book = path("list.xlsx");
    fixtures::write_workbook(book,
                             {.sheets = {{.name = "List",
                                          .rows = {{text("File"), text("Password")},
                                                   {text("report"), 1234.0, true},
                                                   {},
                                                   {12.5, Date{2024, 3, 5}, false},
                                                   {CellValue{}, Formula{"=1+1", 2}},
                                                   {text("wide"), text(""), CellValue{}, 0.1}}},
                                         {.name = "Other", .rows = {{text("not read")}}}},
                              .active_sheet = 1});
    const auto sheet = read_first_sheet(book);
    ASSERT_EQ(sheet.rows.size(), 5u);
    const std::vector<std::pair<int, Texts>> expected{{1, {"File", "Password"}},
                                                      {2, {"report", "1234", "TRUE"}},
                                                      {4, {"12.5", "2024-03-05", "FALSE"}},
                                                      {5, {"", "2"}},
                                                      {6, {"wide", "", "", "0.1"}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sheet.rows[i].sheet_row, expected[i].first) << i;
        EXPECT_EQ(fixtures::row_texts(sheet.rows[i]), expected[i].second) << i;
    }
    // The widest row sets the count: the last one has its 0.1 in the fourth column.
    EXPECT_EQ(sheet.column_count, 4u);
}

TEST_F(WorkbookReader, InlineStringsReadLikeSharedOnes) {
    const QString book = path("inline.xlsx");
    fixtures::write_workbook(
        book,
        {.sheets = {{.name = "S",
                     .rows = {{text("File"), text("Password")}, {text("a b"), text(" spaced ")}}}},
         .inline_strings = true});
    // Without this check the test could pass on a file that holds shared strings after all.
    ASSERT_NE(fixtures::workbook_parts(book).at("xl/worksheets/sheet1.xml").find("inlineStr"),
              std::string::npos);
    const auto sheet = read_first_sheet(book);
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(fixtures::row_texts(sheet.rows[1]), (Texts{"a b", " spaced "}));
}

TEST_F(WorkbookReader, OneColumnSheetCountsOneColumn) {
    const QString book = path("one.xlsx");
    fixtures::write_workbook(book,
                             {.sheets = {{.name = "S", .rows = {{text("File")}, {text("a")}}}}});
    EXPECT_EQ(read_first_sheet(book).column_count, 1u);
}

using fixtures::write_with_part;

TEST_F(WorkbookReader, BadInputFailsWithAReason) {
    const QString good = path("good.xlsx");
    fixtures::write_batch_workbook(good, {{"a", "pw"}});
    const std::string bytes = fixtures::read_file(good);
    fixtures::write_file(path("text.xlsx"), "File,Password\na,pw\n");
    // Cutting the bytes in half loses the zip's central directory, which lies at the end of the
    // archive.
    fixtures::write_file(path("truncated.xlsx"), bytes.substr(0, bytes.size() / 2));
    fixtures::write_file(path("pdf.xlsx"), fixtures::labelled_pdf(1));
    write_with_part(good, path("broken_sheet.xlsx"), "xl/worksheets/sheet1.xml",
                    "<worksheet><sheetData>");
    write_with_part(good, path("no_workbook.xlsx"), "_rels/.rels", "<Relationships/>");
    // Row 1048577 is 2^20 + 1, one past the last row a sheet can have. The cells carry no
    // reference of their own, so the row number is all that places them.
    write_with_part(good, path("far_row.xlsx"), "xl/worksheets/sheet1.xml",
                    "<worksheet><sheetData><row r=\"1048577\"><c><v>1</v></c><c><v>2</v></c>"
                    "</row></sheetData></worksheet>");
    for (const char* name : {"missing.xlsx", "text.xlsx", "truncated.xlsx", "pdf.xlsx",
                             "broken_sheet.xlsx", "no_workbook.xlsx", "far_row.xlsx"}) {
        // ADD_FAILURE records the failure and goes on rather than throwing, so the loop still
        // reaches the other files. An exception of another type isn't caught here and fails the
        // test.
        try {
            read_first_sheet(path(name));
            ADD_FAILURE() << name << " was read";
        } catch (const WorkbookError& error) {
            EXPECT_STRNE(error.what(), "") << name;
        }
    }
}

TEST_F(WorkbookReader, KeepsOnlyTheCellsPresentInARow) {
    const QString good = path("good.xlsx");
    fixtures::write_batch_workbook(good, {{"a", "pw"}});
    constexpr int rows = 20'000;
    // Each of these rows has one cell in the last column, XFD: 24 * 676 + 6 * 26 + 4 = 16,384.
    // Filling the gaps up to it would mean over 327 million cells for 20,000 rows, so a row must
    // store just what is present.
    std::string sheet = "<worksheet><sheetData>";
    for (int r = 1; r <= rows; ++r)
        sheet += "<row r=\"" + std::to_string(r) + "\"><c r=\"XFD" + std::to_string(r) +
                 "\" t=\"inlineStr\"><is><t>far</t></is></c></row>";
    sheet += "<row r=\"20001\"><c r=\"C20001\"><v>3</v></c><c r=\"A20001\"><v>1</v></c>"
             "<c r=\"C20001\"><v>4</v></c></row></sheetData></worksheet>";
    write_with_part(good, path("far.xlsx"), "xl/worksheets/sheet1.xml", sheet);
    const auto read = read_first_sheet(path("far.xlsx"));
    ASSERT_EQ(read.rows.size(), rows + 1u);
    EXPECT_EQ(read.column_count, 16'384u);
    for (const auto& row : {read.rows.front(), read.rows[rows - 1]}) {
        ASSERT_EQ(row.cells.size(), 1u);
        // Indexes count from zero, so column XFD is 16,383. Asking for a column with no cell gives
        // empty text, and the width reaches to the last cell present although only one is stored.
        EXPECT_EQ(row.text(16'383), "far");
        EXPECT_EQ(row.text(0), "");
        EXPECT_EQ(row.width(), 16'384u);
    }
    // Cells out of order join in their place; one stated twice keeps its last value.
    EXPECT_EQ(fixtures::row_texts(read.rows.back()), (Texts{"1", "", "4"}));
}

TEST_F(WorkbookReader, ReferencesAreDecodedAndANullReferenceStaysInTheText) {
    const QString good = path("good.xlsx");
    fixtures::write_batch_workbook(good, {{"a", "pw"}});
    write_with_part(good, path("refs.xlsx"), "xl/worksheets/sheet1.xml",
                    "<worksheet><sheetData><row r=\"1\">"
                    "<c t=\"inlineStr\"><is><t>a&#0;x</t></is></c>"
                    "<c t=\"inlineStr\"><is><t>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;</t></is></c>"
                    "<c t=\"str\"><v>&#x0;&#00;</v></c>"
                    "<c t=\"inlineStr\"><is><t>&bogus; &#xZZ; &#1114112; & ;</t></is></c>"
                    "<c t=\"inlineStr\"><is><r><t>x&#0;</t></r><r><t>y</t></r></is></c>"
                    "</row></sheetData></worksheet>");
    const auto read = read_first_sheet(path("refs.xlsx"));
    ASSERT_EQ(read.rows.size(), 1u);
    // The explicit length 3 is needed because a literal would otherwise end at its null character.
    // A reference to code 0 stays as a null, while what can't be decoded stays as typed: an
    // unknown name, bad digits, and 1114112, which is 0x110000 and one past the last Unicode code
    // point. Runs in one cell are joined: x and a null, then y.
    EXPECT_EQ(fixtures::row_texts(read.rows[0]),
              (Texts{QString::fromUtf8("a\0x", 3), "&<>\"'AB", QString(2, QChar(0)),
                     "&bogus; &#xZZ; &#1114112; & ;", QString::fromUtf8("x\0y", 3)}));
}

TEST_F(WorkbookReader, AChartSheetFirstIsRefusedForHoldingNoCells) {
    const QString book = path("chart.xlsx");
    fixtures::write_workbook(book, {.sheets = {{.name = "Data",
                                                .rows = {{text("File"), text("Password")},
                                                         {text("a"), 1.0},
                                                         {text("b"), 2.0},
                                                         {text("c"), 3.0}}}},
                                    .chart_sheet_first = true});
    try {
        read_first_sheet(book);
        ADD_FAILURE() << "read";
    } catch (const WorkbookError& error) {
        EXPECT_STREQ(error.what(), "The first sheet is a chart sheet: it holds no cells");
    }
}

TEST_F(WorkbookReader, RefusesASheetOfMoreThanAMillionRows) {
    const QString good = path("good.xlsx");
    fixtures::write_batch_workbook(good, {{"a", "pw"}});
    std::string rows = "<worksheet><sheetData>";
    // The rows have no cells, yet they count: the limit applies to the row elements met, here
    // 1,000,001, and not to rows with content.
    for (int r = 1; r <= 1'000'001; ++r)
        rows += "<row/>";
    rows += "</sheetData></worksheet>";
    write_with_part(good, path("tall.xlsx"), "xl/worksheets/sheet1.xml", rows);
    EXPECT_THROW(read_first_sheet(path("tall.xlsx")), WorkbookError);
}

TEST_F(WorkbookReader, RefusesAPackageThatWouldInflatePast256MB) {
    const QString good = path("good.xlsx");
    fixtures::write_batch_workbook(good, {{"a", "pw"}});
    // One MiB over 256, all of it in a part that isn't a sheet, so the limit has to look at the
    // package as a whole.
    write_with_part(good, path("bomb.xlsx"), "xl/media/padding.bin",
                    std::string(257u * 1024 * 1024, ' '));
    try {
        read_first_sheet(path("bomb.xlsx"));
        ADD_FAILURE() << "read";
    } catch (const WorkbookError& error) {
        EXPECT_NE(std::string(error.what()).find("256 MB"), std::string::npos) << error.what();
    }
}

} // namespace
