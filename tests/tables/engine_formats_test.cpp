#include "tables/engine/csv.h"
#include "tables/engine/json.h"
#include "tables/engine/page_selection.h"
#include "tables/page_list.h"
#include "tables/table_workbook.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using tables::engine::Table;

TEST(PageSelection, NamesPagesInTheOrderTyped) {
    const struct {
        std::string text;
        std::vector<int> pages;
    } cases[] = {
        {"", {1, 2, 3, 4, 5}},   {"all", {1, 2, 3, 4, 5}}, {" 3 ", {3}},
        {"1,2,3", {1, 2, 3}},    {"3, 1 ,2", {3, 1, 2}},   {"2-5", {2, 3, 4, 5}},
        {"1,3-5", {1, 3, 4, 5}}, {"2 - 3,2", {2, 3, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables::engine::selected_pages(c.text, 5), c.pages) << c.text;
}

TEST(PageSelection, RefusesWithADescription) {
    const struct {
        std::string text;
        std::string description;
    } cases[] = {
        {"12", "page 12 does not exist: the document has 10 pages"},
        {"0", "page 0 does not exist: the document has 10 pages"},
        {"-3", "page -3 does not exist: the document has 10 pages"},
        {"2-11", "page 11 does not exist: the document has 10 pages"},
        {"1,,2", "invalid page selection \"1,,2\""},
        {"5-2", "invalid page selection \"5-2\""},
        {"1.5", "invalid page selection \"1.5\""},
        {"first", "invalid page selection \"first\""},
    };
    for (const auto& c : cases) {
        try {
            tables::engine::selected_pages(c.text, 10);
            ADD_FAILURE() << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.description, 0), 0u) << error.what();
        }
    }
}

TEST(TableText, CsvQuotesAndSeparatesTables) {
    const std::vector<Table> tables{{{"a", "b,c"}, {"say \"hi\"", std::nullopt}},
                                    {{"two\nlines", ""}}};
    EXPECT_EQ(tables::engine::to_csv(tables), "\xEF\xBB\xBF"
                                              "a,\"b,c\"\r\n\"say \"\"hi\"\"\",\r\n\r\n"
                                              "\"two\nlines\",\r\n");
}

TEST(TableText, CsvKeepsFormulaLikeTextAsText) {
    const struct {
        std::string cell, field;
    } cases[] = {
        {"=SUM(A1:A2)", "'=SUM(A1:A2)"},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(1)", "'@SUM(1)"},
        {"\tcmd", "'\tcmd"},
        {"\rcmd", "\"'\rcmd\""},
        {"-", "'-"},
        {"--", "'--"},
        {"-12.5", "-12.5"},
        {"+7", "+7"},
        {"-1,204.50", "\"-1,204.50\""},
        {"-0.5", "-0.5"},
        {"12", "12"},
        {"a=b", "a=b"},
        {"Total -5", "Total -5"},
        {" =1", " =1"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables::engine::to_csv({{{c.cell}}}), "\xEF\xBB\xBF" + c.field + "\r\n")
            << c.cell;
}

TEST(TableText, JsonListsTablesRowsAndCells) {
    const std::vector<Table> tables{{{"Zürich", std::nullopt}, {"a\"b\\", "\t"}}};
    EXPECT_EQ(tables::engine::to_json(tables), "[[[\"Zürich\", null], [\"a\\\"b\\\\\", \"\\t\"]]]");
}

TEST(TableWorkbook, ReadsAsANumber) {
    const struct {
        std::string text;
        std::optional<double> number;
    } cases[] = {
        {"12", 12},
        {"-3.5", -3.5},
        {"1,204.50", 1204.5},
        {"+7", 7},
        {"0.25", 0.25},
        {"007", std::nullopt},
        {"12a", std::nullopt},
        {"1,2", std::nullopt},
        {"", std::nullopt},
        {"1 000", std::nullopt},
        {"1234567890123456", std::nullopt},
        {"(7,310)", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables::as_number(c.text), c.number) << c.text;
}

TEST(Method3Pages, ListAndRange) {
    using tables::PageSpan;
    const struct {
        QString numbers, range;
        std::vector<PageSpan> pages;
    } cases[] = {
        {"3,1", "", {{3, 3}, {1, 1}}},
        {" 1, 2 ", "", {{1, 1}, {2, 2}}},
        {"1", "2-5", {{2, 5}}},
        {"", "5-2", {{5, 2}}},
        {"", "0-999999999999", {{0, 999999999999}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables::pages_to_read(c.numbers, c.range), c.pages);
    for (const auto& [numbers, range] : std::vector<std::pair<QString, QString>>{
             {"1,2,", ""}, {",1", ""}, {"1.0", ""}, {"", "5"}, {"", "1-2-3"}, {"a", "2-3"}})
        EXPECT_THROW(tables::pages_to_read(numbers, range), std::invalid_argument);
}

} // namespace
