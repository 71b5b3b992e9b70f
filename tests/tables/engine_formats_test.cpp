/*
 * Pins down the text forms around the table engine: page selections typed by the user, CSV and
 * JSON output, cell texts turned into numbers for a workbook, and page lists with ranges. The
 * tests are tables of input and exact result, so they also serve as the specification of each
 * format. No PDF is needed, since the functions are called directly on strings and small tables.
 */
#include "tables/engine/csv.h"
#include "tables/engine/json.h"
#include "tables/engine/page_selection.h"
#include "tables/page_list.h"
#include "tables/table_workbook.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using tables::engine::Table;

// An empty selection means every page. Order and repeats are kept as typed: "2 - 3,2" gives 2, 3,
// 2, so a page can be read twice.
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

// Well-formed numbers outside the document get a message naming the page, while malformed text
// gets one quoting the whole selection. "-3" counts as a page number, not as a range lacking its
// start, and "2-11" names page 11, the end that lies outside.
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
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.text;
        } catch (const std::invalid_argument& error) {
            // rfind from position 0 can match only at the very start, so the message must begin
            // with the description but may go on after it.
            EXPECT_EQ(std::string(error.what()).rfind(c.description, 0), 0u) << error.what();
        }
    }
}

TEST(TableText, CsvQuotesAndSeparatesTables) {
    const std::vector<Table> tables{{{"a", "b,c"}, {"say \"hi\"", std::nullopt}},
                                    {{"two\nlines", ""}}};
    // The output opens with a UTF-8 byte order mark, rows end in CRLF and an empty line parts the
    // tables. A cell without a value and an empty one both give an empty field, and a line feed
    // inside a cell stays as it is within the quotes.
    EXPECT_EQ(tables::engine::to_csv(tables), "\xEF\xBB\xBF"
                                              "a,\"b,c\"\r\n\"say \"\"hi\"\"\",\r\n\r\n"
                                              "\"two\nlines\",\r\n");
}

// Spreadsheets may run a cell that begins with =, +, -, @, a tab or a carriage return as a
// formula, so such text gets a leading apostrophe. Signed numbers such as "-12.5", "-$5" or
// "-2.5%" and a lone "-" are left alone, but "--" is not. The apostrophe goes on before quoting,
// so it stands inside the quotes.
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
        {"-", "-"},
        {"--", "'--"},
        {"-12.5", "-12.5"},
        {"+7", "+7"},
        {"-1,204.50", "\"-1,204.50\""},
        {"-0.5", "-0.5"},
        {"-2.5%", "-2.5%"},
        {"-$5", "-$5"},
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
    // Unlike CSV, JSON tells a missing cell from an empty text by writing null. Letters beyond
    // ASCII stay as UTF-8, while quotes, backslashes and tabs are escaped.
    EXPECT_EQ(tables::engine::to_json(tables), "[[[\"Zürich\", null], [\"a\\\"b\\\\\", \"\\t\"]]]");
}

// How a cell text is stored: a number with the format that shows it as written, or text.
struct NumberCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits,
    // which the cell text itself would not.
    const char* name;
    std::string text;
    // Without a value, the text must stay text.
    std::optional<double> value;
    // Left empty for numbers that need no special display, such as "12" or "+7".
    std::string format = {};
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.text;
}

class CellNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(CellNumber, ReadsAsASpreadsheetImportingCsv) {
    const NumberCase& c = GetParam();
    const auto number = tables::as_number(c.text);
    // Stops the case when only one side has a value. After it both agree, so the early return
    // covers texts that stay text, and the dereferences below are valid.
    ASSERT_EQ(number.has_value(), c.value.has_value());
    if (!number)
        return;
    EXPECT_DOUBLE_EQ(number->value, *c.value);
    EXPECT_EQ(number->format, c.format);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CellNumber,
    testing::Values(NumberCase{"Whole", "12", 12}, NumberCase{"Negative", "-3.5", -3.5},
                    NumberCase{"Grouped", "1,204.50", 1204.5, "#,##0.00"},
                    NumberCase{"GroupedWhole", "31,874", 31874, "#,##0"},
                    NumberCase{"Plus", "+7", 7}, NumberCase{"Fraction", "0.25", 0.25},
                    NumberCase{"BracketedNegative", "(31,874)", -31874, "#,##0;(#,##0)"},
                    NumberCase{"BracketedDecimals", "(1,204.50)", -1204.5, "#,##0.00;(#,##0.00)"},
                    NumberCase{"BracketedPlain", "(12)", -12, "0;(0)"},
                    NumberCase{"Percent", "2.5%", 0.025, "0.0%"},
                    NumberCase{"WholePercent", "-12%", -0.12, "0%"},
                    NumberCase{"BracketedPercent", "(2.6%)", -0.026, "0.0%;(0.0%)"},
                    NumberCase{"Dollars", "$51.24", 51.24, "$0.00"},
                    NumberCase{"GroupedDollars", "$1,051.24", 1051.24, "$#,##0.00"},
                    NumberCase{"NegativeDollars", "-$5", -5, "$0"},
                    NumberCase{"SignAfterDollar", "$-5", -5, "$0"},
                    NumberCase{"BracketedEuros", "(€1,200)", -1200, "\"€\"#,##0;(\"€\"#,##0)"},
                    NumberCase{"Pounds", "£3.10", 3.1, "\"£\"0.00"},
                    NumberCase{"LeadingZeroCode", "0301", std::nullopt},
                    NumberCase{"LeadingZeros", "007", std::nullopt},
                    NumberCase{"LetterCode", "A-17", std::nullopt},
                    NumberCase{"TrailingLetter", "12a", std::nullopt},
                    NumberCase{"BadGrouping", "1,2", std::nullopt},
                    NumberCase{"Empty", "", std::nullopt},
                    NumberCase{"SpaceGrouped", "1 000", std::nullopt},
                    NumberCase{"SixteenDigits", "1234567890123456", std::nullopt},
                    NumberCase{"OpenBracket", "(12", std::nullopt},
                    NumberCase{"SignInBrackets", "(-12)", std::nullopt},
                    NumberCase{"TwoSigns", "-$-5", std::nullopt},
                    NumberCase{"DollarPercent", "$5%", std::nullopt},
                    NumberCase{"PercentOnly", "%", std::nullopt}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

// A single number becomes a span from itself to itself, and a range, when given, replaces the
// list. Bounds are not checked against a document: "5-2" stays reversed, and 0 and 999999999999
// pass through, so a span's ends need more than 32 bits.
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
    // Unlike an empty list, an empty entry in a list is refused, and a range needs exactly two
    // numbers. The last pair shows that a bad list is refused even when a valid range would
    // replace it.
    for (const auto& [numbers, range] : std::vector<std::pair<QString, QString>>{
             {"1,2,", ""}, {",1", ""}, {"1.0", ""}, {"", "5"}, {"", "1-2-3"}, {"a", "2-3"}})
        EXPECT_THROW(tables::pages_to_read(numbers, range), std::invalid_argument);
}

} // namespace
