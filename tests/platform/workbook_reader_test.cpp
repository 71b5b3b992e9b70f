#include "platform/workbook_error.h"
#include "platform/workbook_reader.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/workbook_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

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
        EXPECT_EQ(sheet.rows[i].cells, expected[i].second) << i;
    }
    EXPECT_EQ(sheet.column_count, 4u);
}

TEST_F(WorkbookReader, InlineStringsReadLikeSharedOnes) {
    const QString book = path("inline.xlsx");
    fixtures::write_workbook(
        book,
        {.sheets = {{.name = "S",
                     .rows = {{text("File"), text("Password")}, {text("a b"), text(" spaced ")}}}},
         .inline_strings = true});
    ASSERT_NE(fixtures::workbook_parts(book).at("xl/worksheets/sheet1.xml").find("inlineStr"),
              std::string::npos);
    const auto sheet = read_first_sheet(book);
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(sheet.rows[1].cells, (Texts{"a b", " spaced "}));
}

TEST_F(WorkbookReader, OneColumnSheetCountsOneColumn) {
    const QString book = path("one.xlsx");
    fixtures::write_workbook(book,
                             {.sheets = {{.name = "S", .rows = {{text("File")}, {text("a")}}}}});
    EXPECT_EQ(read_first_sheet(book).column_count, 1u);
}

// A copy of a real workbook with one part replaced or added.
void write_with_part(const QString& from, const QString& to, const std::string& name,
                     const std::string& bytes) {
    QFile::copy(from, to);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(to).constData(), 0, &error);
    ASSERT_NE(archive, nullptr);
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(archive), 0);
}

TEST_F(WorkbookReader, BadInputFailsWithAReason) {
    const QString good = path("good.xlsx");
    fixtures::write_batch_workbook(good, {{"a", "pw"}});
    const std::string bytes = fixtures::read_file(good);
    fixtures::write_file(path("text.xlsx"), "File,Password\na,pw\n");
    fixtures::write_file(path("truncated.xlsx"), bytes.substr(0, bytes.size() / 2));
    fixtures::write_file(path("pdf.xlsx"), fixtures::labelled_pdf(1));
    write_with_part(good, path("broken_sheet.xlsx"), "xl/worksheets/sheet1.xml",
                    "<worksheet><sheetData>");
    write_with_part(good, path("no_workbook.xlsx"), "_rels/.rels", "<Relationships/>");
    write_with_part(good, path("far_row.xlsx"), "xl/worksheets/sheet1.xml",
                    "<worksheet><sheetData><row r=\"1048577\"><c><v>1</v></c><c><v>2</v></c>"
                    "</row></sheetData></worksheet>");
    for (const char* name : {"missing.xlsx", "text.xlsx", "truncated.xlsx", "pdf.xlsx",
                             "broken_sheet.xlsx", "no_workbook.xlsx", "far_row.xlsx"}) {
        try {
            read_first_sheet(path(name));
            ADD_FAILURE() << name << " was read";
        } catch (const WorkbookError& error) {
            EXPECT_STRNE(error.what(), "") << name;
        }
    }
}

TEST_F(WorkbookReader, RefusesASheetOfMoreThanAMillionRows) {
    const QString good = path("good.xlsx");
    fixtures::write_batch_workbook(good, {{"a", "pw"}});
    std::string rows = "<worksheet><sheetData>";
    for (int r = 1; r <= 1'000'001; ++r)
        rows += "<row/>";
    rows += "</sheetData></worksheet>";
    write_with_part(good, path("tall.xlsx"), "xl/worksheets/sheet1.xml", rows);
    EXPECT_THROW(read_first_sheet(path("tall.xlsx")), WorkbookError);
}

TEST_F(WorkbookReader, RefusesAPackageThatWouldInflatePast256MB) {
    const QString good = path("good.xlsx");
    fixtures::write_batch_workbook(good, {{"a", "pw"}});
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
