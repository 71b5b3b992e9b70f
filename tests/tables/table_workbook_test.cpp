#include "tables/table_workbook.h"
#include "tests/tables/workbook_sheets.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using tables_test::CellLook;
using tables_test::SheetCell;

// A stored width holds the user width plus the cell padding of the default font, rounded down
// to 1/256 of a character.
double shown_characters(double stored_width) {
    return stored_width - 5.0 / 7.0;
}

class WorkbookLayout : public testing::Test {
  protected:
    tables_test::Sheet written(const tables::engine::Table& table) {
        const QString path = folder.filePath("tables.xlsx");
        tables::write_table_workbook(path, {table});
        auto sheets = tables_test::read_sheets(path);
        EXPECT_EQ(sheets.size(), 1u);
        return sheets.at(0);
    }

    QTemporaryDir folder;
};

TEST_F(WorkbookLayout, FitsEachColumnToItsLongestLineUpToSixtyCharacters) {
    const std::string long_text(90, 'x');
    const auto sheet = written({
        {"Item", "Note", long_text, "", "12"},
        {"Bolt M8 zinc plated", "first line\nthe second, longer line\nend", "x", "", "-1,204.50"},
        {"Mutter Größe ÄÖÜ äöü", std::nullopt, "y", "", "3"},
    });
    const struct {
        std::size_t column;
        double least, most; // characters
    } cases[] = {{0, 20, 22}, {1, 23, 25}, {2, 60, 60.01}, {3, 1, 3}, {4, 9, 11}};
    ASSERT_EQ(sheet.widths.size(), 5u);
    for (const auto& c : cases) {
        EXPECT_GE(shown_characters(sheet.widths[c.column]), c.least - 0.01)
            << "column " << c.column;
        EXPECT_LE(shown_characters(sheet.widths[c.column]), c.most) << "column " << c.column;
    }
}

TEST_F(WorkbookLayout, WrapsCellsWithLineBreaksAndBoldsTheColumnNumbers) {
    const auto sheet = written({
        {"one line", "two\nlines", "-3.5"},
        {"007", "=SUM(A1:A2)", "1,204.50"},
    });
    const std::vector<std::vector<SheetCell>> rows{
        {{"0", true}, {"1", true}, {"2", true}},
        {{"one line", false}, {"two\nlines", false}, {"-3.5", true}},
        {{"007", false}, {"=SUM(A1:A2)", false}, {"1204.5", true}},
    };
    EXPECT_EQ(sheet.rows, rows);
    const CellLook bold{true, false}, wrapped{false, true}, plain{};
    const std::vector<std::vector<CellLook>> looks{
        {bold, bold, bold},
        {plain, wrapped, plain},
        {plain, plain, {false, false, "#,##0.00"}},
    };
    EXPECT_EQ(sheet.looks, looks);
}

// Amounts in brackets, percentages and currencies are numbers a sum counts, shown as written;
// codes stay text.
TEST_F(WorkbookLayout, StoresAmountsAsNumbersShownAsWritten) {
    const auto sheet = written({{"(31,874)", "2.5%", "$51.24", "0301", "A-17"}});
    const std::vector<SheetCell> values{
        {"-31874", true}, {"0.025", true}, {"51.24", true}, {"0301", false}, {"A-17", false}};
    EXPECT_EQ(sheet.rows.at(1), values);
    const std::vector<CellLook> looks{
        {false, false, "#,##0;(#,##0)"}, {false, false, "0.0%"}, {false, false, "$0.00"}, {}, {}};
    EXPECT_EQ(sheet.looks.at(1), looks);
    EXPECT_FALSE(sheet.right_to_left);
}

// Null cells are covered by a cell spanning them: across (a group head over two columns) or down
// (a label over two header rows); the spanning text shows across the merged cells. A null with a
// cell of its own both left of it and above it could be covered by either ("no data" here): it
// stays unmerged rather than merged wrongly.
TEST_F(WorkbookLayout, MergesASpanningCellWithTheCellsItCovers) {
    const auto sheet = written({
        {"Country", "Population", std::nullopt, "Block", std::nullopt},
        {std::nullopt, "2020", "2021", std::nullopt, std::nullopt},
        {"Alpha", "10.1", "10.3", "4", "5"},
        {"Delta", "no data for either year", std::nullopt, "6", std::nullopt},
    });
    EXPECT_EQ(sheet.merged, (std::vector<std::string>{"A2:A3", "B2:C2", "D2:E2"}));
    EXPECT_EQ(sheet.rows.at(1).at(1), (SheetCell{"Population", false}));
    EXPECT_EQ(sheet.rows.at(4).at(1), (SheetCell{"no data for either year", false}));
    EXPECT_EQ(sheet.rows.at(3).at(1), (SheetCell{"10.1", true}));
}

TEST_F(WorkbookLayout, TableInARightToLeftScriptGetsARightToLeftSheet) {
    EXPECT_TRUE(written({{"المنطقة", "عدد"}, {"الشمال", "12"}}).right_to_left);
    EXPECT_FALSE(written({{"Region", "المنطقة"}, {"North", "12"}}).right_to_left);
}

} // namespace
