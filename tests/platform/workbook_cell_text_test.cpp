/*
 * Fixes the text that numbers and dates in workbook cells are turned into. One test covers plain
 * numbers, one tells date formats from other number formats by id and format code, and one
 * converts serial day numbers in the 1900 and 1904 systems.
 */
#include "platform/workbook_cell_text.h"

#include <gtest/gtest.h>

namespace {

using platform::workbook::is_date_format;
using platform::workbook::number_text;
using platform::workbook::serial_date_text;

TEST(WorkbookCellText, NumbersReadAsTyped) {
    const std::vector<std::pair<double, QString>> cases{{1234, "1234"},
                                                        {-3, "-3"},
                                                        {0, "0"},
                                                        {-0.0, "0"},
                                                        {12.5, "12.5"},
                                                        {0.1, "0.1"},
                                                        {1e20, "100000000000000000000"},
                                                        {1.0 / 3, "0.3333333333333333"},
                                                        {0.00001, "1e-05"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(number_text(value), text) << value;
}

// Ids below 164 are built in and judged without a code; from 164 on the code decides. The d in
// "days" or [Red] is quoted text or a colour, not a day, and a format with only a time is no date.
TEST(WorkbookCellText, DateFormatsAreToldFromNumberFormats) {
    EXPECT_TRUE(is_date_format(14, ""));
    EXPECT_TRUE(is_date_format(22, ""));
    EXPECT_FALSE(is_date_format(0, ""));
    EXPECT_FALSE(is_date_format(2, ""));
    EXPECT_FALSE(is_date_format(20, "")); // h:mm
    EXPECT_TRUE(is_date_format(164, "yyyy-mm-dd"));
    EXPECT_TRUE(is_date_format(164, "[$-409]d-mmm-yy;@"));
    EXPECT_FALSE(is_date_format(164, "0.00\"days\""));
    EXPECT_FALSE(is_date_format(164, "[Red]0.00"));
    EXPECT_FALSE(is_date_format(164, "h:mm:ss"));
    EXPECT_FALSE(is_date_format(164, "General"));
}

TEST(WorkbookCellText, SerialDatesInBothDateSystems) {
    EXPECT_EQ(serial_date_text(1, false), "1900-01-01");
    EXPECT_EQ(serial_date_text(59, false), "1900-02-28");
    // The 1900 system counts a 29 February 1900 that never existed as day 60, so 59 and 61 are
    // neighbouring dates. Further down, the .75 is a time of day and is dropped.
    EXPECT_EQ(serial_date_text(61, false), "1900-03-01");
    EXPECT_EQ(serial_date_text(45356, false), "2024-03-05");
    EXPECT_EQ(serial_date_text(45356.75, false), "2024-03-05");
    EXPECT_EQ(serial_date_text(0, true), "1904-01-01");
    EXPECT_EQ(serial_date_text(43894, true), "2024-03-05");
}

} // namespace
