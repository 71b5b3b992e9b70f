/*
 * Builds test pages with a known layout of tables, running text, lists, shading or a chart,
 * together with the tables that should be found on them. A scene function starts from an empty
 * PageDrawing, adds a title and page number through furniture, draws its content and appends one
 * ExpectedTable per table to scene.tables. Where drawn rows and expected rows agree, that table is
 * what draw_grid or draw_plain returns; elsewhere it is written out or patched by hand, so drawing
 * and expectation have to change together. Scenes without a table leave the list empty, which
 * makes any table found there a wrong one.
 */
#include "tests/support/table_fixtures.h"

#include <cstdio>

namespace fixtures {

namespace {

using Cells = std::vector<std::vector<ExpectedCell>>;

// Makes a cell that is present, even from "": an empty cell then expects an empty string, which is
// not the same as covered.
ExpectedCell c(const char* text) {
    return std::string(text);
}
// For grid positions that a span takes over from its top left cell. draw_grid draws nothing there
// and passes the null on to the expected table.
const ExpectedCell covered = std::nullopt;

// Gives a scene text that belongs to no table, above and below its content. The page number is
// placed from the page's own width and height, so it also fits the turned page: its baseline is at
// 762 on the default page and at 582 on a page 612 high.
void furniture(PageDrawing& page, const std::string& title) {
    page.text(72, 60, title, 14);
    page.text(page.width / 2 - 20, page.height - 30, "Page 1", 8);
}

// The plain case: all rules drawn, one line per cell, no spans. Five rows of 20 points run from
// 100 to 200 and the columns from 72 to 432; the paragraph starts 40 points below the last rule,
// clear of the grid.
TableScene ruled_grid() {
    TableScene scene{"ruled grid", PageDrawing(), {}};
    furniture(scene.page, "Quarterly figures");
    scene.tables.push_back(
        draw_grid(scene.page, {72,
                               100,
                               {110, 80, 80, 90},
                               20,
                               Cells{{c("Branch"), c("Staff"), c("Sales"), c("Rating")},
                                     {c("North"), c("12"), c("1,204.50"), c("A")},
                                     {c("South"), c("8"), c("877.00"), c("B+")},
                                     {c("East"), c("15"), c("2,310.75"), c("A-")},
                                     {c("West"), c("4"), c("95.10"), c("C")}}}));
    scene.page.paragraph(72, 240, 440, 5);
    return scene;
}

TableScene spanning_cells() {
    TableScene scene{"spanning cells", PageDrawing(), {}};
    furniture(scene.page, "Sales by region");
    // Each span is row, column, rows, columns. {0, 1, 1, 2} lets "Sales" reach over both years,
    // {0, 0, 2, 1} and {0, 3, 2, 1} let "Region" and "Notes" fill both header rows, and {3, 3, 2,
    // 1} carries "closed in May" down into the "Total" row. Every position a span covers besides
    // its first must be covered in the cells, or text would be drawn inside the merged area.
    GridSpec grid{72,
                  100,
                  {100, 70, 70, 120},
                  20,
                  Cells{{c("Region"), c("Sales"), covered, c("Notes")},
                        {covered, c("2023"), c("2024"), covered},
                        {c("Alpine"), c("310"), c("355"), c("new shop")},
                        {c("Coast"), c("120"), c("98"), c("closed in May")},
                        {c("Total"), c("430"), c("453"), covered}},
                  {{0, 0, 2, 1}, {0, 1, 1, 2}, {0, 3, 2, 1}, {3, 3, 2, 1}}};
    scene.tables.push_back(draw_grid(scene.page, grid));
    return scene;
}

// Rows with one, two and three lines side by side. The height of 40 is chosen by the fullest cell:
// its baselines lie 12, 24 and 36 points below the row's top, and a fourth line at 48 would land
// in the next row. The expected text keeps the '\n' between lines.
TableScene multi_line_cells() {
    TableScene scene{"multi-line cells", PageDrawing(), {}};
    furniture(scene.page, "Work packages");
    scene.tables.push_back(draw_grid(
        scene.page, {72,
                     100,
                     {60, 200, 80},
                     40,
                     Cells{{c("No."), c("Description"), c("Budget")},
                           {c("1"), c("Site survey and\nsoil analysis"), c("12,000")},
                           {c("2"), c("Foundations"), c("48,500\nplus VAT")},
                           {c("3"), c("Steel frame,\nroof and\ncladding"), c("97,250")}}}));
    return scene;
}

// Ruled cells with nothing in them. They are expected as empty strings, not as covered, because
// the rules around them are all drawn. "Brook" has three of them in a row, so the columns there
// can be told from the rules alone.
TableScene empty_cells() {
    TableScene scene{"empty cells", PageDrawing(), {}};
    furniture(scene.page, "Attendance");
    scene.tables.push_back(
        draw_grid(scene.page, {72,
                               100,
                               {120, 50, 50, 50, 50},
                               18,
                               Cells{{c("Name"), c("Mon"), c("Tue"), c("Wed"), c("Thu")},
                                     {c("Ada"), c("x"), c(""), c("x"), c("")},
                                     {c("Brook"), c(""), c(""), c(""), c("x")},
                                     {c("Carmen"), c("x"), c("x"), c(""), c("x")}}}));
    return scene;
}

TableScene open_frame() {
    TableScene scene{"outer frame missing", PageDrawing(), {}};
    furniture(scene.page, "Price list");
    GridSpec grid{72,
                  100,
                  {140, 70, 70},
                  20,
                  Cells{{c("Article"), c("Unit"), c("Price")},
                        {c("Paper A4"), c("ream"), c("4.90")},
                        {c("Toner"), c("piece"), c("61.00")},
                        {c("Stapler"), c("piece"), c("7.45")}}};
    // Leaves just the inner rules: horizontal ones at 120, 140 and 160, vertical ones at 212 and
    // 282. The first and last rows and the outer columns are thus open on one side, yet their
    // cells are still expected.
    grid.outer_frame = false;
    scene.tables.push_back(draw_grid(scene.page, grid));
    return scene;
}

TableScene row_rules_only() {
    TableScene scene{"horizontal rules only", PageDrawing(), {}};
    furniture(scene.page, "Contacts");
    GridSpec grid{72,
                  100,
                  {110, 160, 110},
                  32,
                  Cells{{c("Name"), c("Address"), c("Phone")},
                        {c("Dana Fox"), c("12 Mill Lane\nHaverford"), c("555 0101")},
                        {c("Eli Grant"), c("4 Quay Street"), c("555 0199")},
                        {c("Fay Holm"), c("80 Ridge Road\nUpper Vale"), c("555 0142")}}};
    // Drops the inner vertical rules at 182 and 342. outer_frame stays true, so the left and right
    // edges are still drawn and the columns inside have to be told from the text. The row height
    // of 32 leaves room for the two-line addresses, whose baselines are 12 and 24 points down.
    grid.vertical_rules = false;
    scene.tables.push_back(draw_grid(scene.page, grid));
    return scene;
}

// No rules at all: the columns show just by the alignment of the figures, which end at x = 338,
// 428 and 508. The header's first cell is empty, so nothing is drawn there and an empty string is
// expected. Rows are 14 points apart, while the paragraphs keep 34 points above and 40 below the
// table.
TableScene borderless_numbers() {
    TableScene scene{"borderless numbers", PageDrawing(), {}};
    furniture(scene.page, "Statement of income");
    scene.page.paragraph(72, 90, 440, 3);
    scene.tables.push_back(
        draw_plain(scene.page, {72,
                                150,
                                {180, 90, 90, 80},
                                14,
                                {{"", "2024", "2023", "Change"},
                                 {"Revenue", "12,450", "11,020", "13.0%"},
                                 {"Cost of sales", "(7,310)", "(6,870)", "6.4%"},
                                 {"Gross profit", "5,140", "4,150", "23.9%"},
                                 {"Operating costs", "(2,005)", "(1,980)", "1.3%"},
                                 {"Operating profit", "3,135", "2,170", "44.5%"}}}));
    scene.page.paragraph(72, 260, 440, 4);
    return scene;
}

// A ruled and a borderless table on one page, with text between them. The grid ends at 160, the
// paragraph's baselines are 190, 203 and 216, and the second table starts at 250. The expected
// tables are listed from top to bottom.
TableScene two_tables() {
    TableScene scene{"two tables", PageDrawing(), {}};
    furniture(scene.page, "Two summaries");
    scene.tables.push_back(draw_grid(scene.page, {72,
                                                  100,
                                                  {120, 80, 80},
                                                  20,
                                                  Cells{{c("Fund"), c("Units"), c("Value")},
                                                        {c("Growth"), c("1,000"), c("14.20")},
                                                        {c("Income"), c("2,500"), c("9.75")}}}));
    scene.page.paragraph(72, 190, 440, 3);
    scene.tables.push_back(draw_plain(scene.page, {72,
                                                   250,
                                                   {160, 90, 90},
                                                   14,
                                                   {{"Month", "Orders", "Returns"},
                                                    {"January", "320", "12"},
                                                    {"February", "295", "9"},
                                                    {"March", "410", "21"}}}));
    return scene;
}

TableScene beside_paragraph() {
    TableScene scene{"table beside paragraphs", PageDrawing(), {}};
    furniture(scene.page, "Market notes");
    // At 230 points a line holds at most 38 characters of 6 points, so the text ends by x = 278,
    // 42 points before the table. Its lines are 13 points apart against 14 for the table's rows,
    // and they run on above and below the table, so lines and rows do not share baselines.
    scene.page.paragraph(50, 100, 230, 16);
    scene.tables.push_back(draw_plain(scene.page, {320,
                                                   120,
                                                   {110, 70, 70},
                                                   14,
                                                   {{"Index", "Close", "Move"},
                                                    {"Metals", "812.4", "+1.2"},
                                                    {"Energy", "1,044.0", "-0.8"},
                                                    {"Grains", "377.9", "+0.3"},
                                                    {"Softs", "219.5", "-2.1"}}}));
    return scene;
}

// The size is given as the reader sees it, 792 by 612; drawings_pdf swaps the sides for /MediaBox
// and writes /Rotate 90. The table is laid out and expected as on an upright page, so the result
// must not depend on the direction in which the stored text runs.
TableScene rotated_page() {
    TableScene scene{"page rotated 90", PageDrawing(792, 612, 90), {}};
    furniture(scene.page, "Landscape schedule");
    scene.tables.push_back(
        draw_grid(scene.page, {72,
                               100,
                               {150, 90, 90, 90, 90},
                               20,
                               Cells{{c("Task"), c("Start"), c("End"), c("Owner"), c("State")},
                                     {c("Design"), c("03-01"), c("03-20"), c("Ines"), c("done")},
                                     {c("Build"), c("03-21"), c("05-02"), c("Jon"), c("open")}}}));
    return scene;
}

// Cyrillic, Greek, accented Latin and Chinese in one grid. Each distinct non-ASCII letter takes
// one of the 128 codes that encoding_for can give to a whole document, so new letters here use up
// what the other scenes can add. All characters are equally wide: "中国" takes 10.8 points at size
// 9.
TableScene non_latin() {
    TableScene scene{"non-Latin text", PageDrawing(), {}};
    furniture(scene.page, "Glossary");
    scene.tables.push_back(draw_grid(scene.page, {72,
                                                  100,
                                                  {110, 110, 110},
                                                  20,
                                                  Cells{{c("English"), c("Русский"), c("Ελληνικά")},
                                                        {c("water"), c("вода"), c("νερό")},
                                                        {c("city"), c("город"), c("πόλη")},
                                                        {c("café"), c("кафе"), c("καφέ")},
                                                        {c("China"), c("中国"), c("Κίνα")}}}));
    return scene;
}

// Just three horizontal rules, at 100, 118 and 178, so nothing ruled separates the body rows or
// the columns. The page is drawn call by call, because draw_plain would right-align the second
// column and cannot wrap a cell.
TableScene three_rules() {
    TableScene scene{"top, middle and bottom rules", PageDrawing(), {}};
    furniture(scene.page, "Deliverables");
    PageDrawing& page = scene.page;
    page.line(72, 100, 472, 100);
    page.line(72, 118, 472, 118);
    page.text(76, 112, "Code", 9);
    page.text(150, 112, "Deliverable", 9);
    page.text_right(468, 112, "Due", 9);
    page.text(76, 132, "D1", 9);
    page.text(150, 132, "Requirements study", 9);
    page.text_right(468, 132, "M3", 9);
    page.text(76, 146, "D2", 9);
    page.text(150, 146, "Prototype with user", 9);
    // A second line of the row above, 11 points below its first line, while a new row comes 14
    // points after the last line before it. The expected cell joins both lines with '\n'.
    page.text(150, 157, "feedback report", 9);
    page.text_right(468, 146, "M9", 9);
    page.text(76, 171, "D3", 9);
    page.text(150, 171, "Final system", 9);
    page.text_right(468, 171, "M18", 9);
    page.line(72, 178, 472, 178);
    // Written by hand to match the text calls above; a change to one needs the same change in the
    // other.
    scene.tables.push_back({{c("Code"), c("Deliverable"), c("Due")},
                            {c("D1"), c("Requirements study"), c("M3")},
                            {c("D2"), c("Prototype with user\nfeedback report"), c("M9")},
                            {c("D3"), c("Final system"), c("M18")}});
    return scene;
}

// The region stands just on the first row of its group. The blank cells below it are expected as
// empty strings and rows of their own: "Bergen" is neither merged into the "Oslo" row nor given
// "North" as its region.
TableScene grouped_rows() {
    TableScene scene{"grouped rows", PageDrawing(), {}};
    furniture(scene.page, "Sales by city");
    scene.tables.push_back(draw_plain(scene.page, {72,
                                                   100,
                                                   {110, 120, 80},
                                                   13,
                                                   {{"Region", "City", "Sales"},
                                                    {"North", "Oslo", "10"},
                                                    {"", "Bergen", "20"},
                                                    {"South", "Kristiansand", "7"},
                                                    {"", "Arendal", "3"}}}));
    return scene;
}

TableScene shaded_stripes() {
    TableScene scene{"shaded header and stripes", PageDrawing(), {}};
    furniture(scene.page, "Inventory");
    PageDrawing& page = scene.page;
    const double widths[] = {150, 90, 90};
    double x = 72;
    // The header is shaded cell by cell, each fill 1 point narrower than its column, which leaves
    // white slits between them. The fills come before the text, since what is painted later in a
    // PDF covers what was painted before.
    for (double w : widths) {
        page.fill(x, 100, w - 1, 16, 0.75);
        x += w;
    }
    // Shades rows 1 and 3, from 116 to 132 and from 148 to 164, in one piece across all columns
    // (150 + 90 + 90 = 330). The baselines at 128 and 160 lie 12 points below the top of each
    // stripe; a new row height has to be changed here as well as in the table.
    for (int r = 1; r < 5; r += 2)
        page.fill(72, 100 + 16 * r, 330, 16, 0.92);
    scene.tables.push_back(draw_plain(page, {72,
                                             112,
                                             {150, 90, 90},
                                             16,
                                             {{"Part", "Stock", "Reorder"},
                                              {"Bolt M6", "1,200", "500"},
                                              {"Nut M6", "950", "500"},
                                              {"Washer", "3,400", "1,000"},
                                              {"Hinge", "42", "20"}}}));
    return scene;
}

// Every other row shaded inside a frame, each shaded cell a fill of its own: the shading is the
// rows' background, not their borders.
TableScene zebra_rows() {
    TableScene scene{"zebra rows", PageDrawing(), {}};
    furniture(scene.page, "Opening hours");
    const double widths[] = {150, 90, 90};
    // Rows 1, 3, 5 and 7 are shaded, beginning with "Harbour". The fills of one row touch without
    // a gap, and row 7 ends at 100 + 16 * 8 = 228, on the frame's lower edge.
    for (int r = 1; r < 8; r += 2) {
        double x = 72;
        for (double w : widths) {
            scene.page.fill(x, 100 + 16 * r, w, 16, 0.88);
            x += w;
        }
    }
    // The frame holds the header and seven rows: 8 * 16 = 128 points high, 150 + 90 + 90 = 330
    // wide. It is stroked after the fills so that they do not cover its line.
    scene.page.rectangle(72, 100, 330, 128);
    scene.tables.push_back(draw_plain(scene.page, {72,
                                                   112,
                                                   {150, 90, 90},
                                                   16,
                                                   {{"Branch", "Opens", "Closes"},
                                                    {"Harbour", "8:00", "18:00"},
                                                    {"Old Town", "9:00", "17:30"},
                                                    {"Station", "6:30", "21:00"},
                                                    {"Airport", "5:00", "23:00"},
                                                    {"Market", "7:00", "13:00"},
                                                    {"Campus", "8:30", "16:00"},
                                                    {"Mill Road", "9:00", "18:00"}}}));
    return scene;
}

// A dark header band wider than the table over a borderless table.
TableScene shaded_header() {
    TableScene scene{"shaded header band", PageDrawing(), {}};
    furniture(scene.page, "Fleet");
    // The table's columns run from 72 to 402 and the band from 60 to 414, so it sticks out by 12
    // points on both sides and its edges match no column. The header's baseline at 113 lies inside
    // the band, the next row's at 129 below it.
    scene.page.fill(60, 100, 354, 18, 0.7);
    scene.tables.push_back(draw_plain(scene.page, {72,
                                                   113,
                                                   {150, 90, 90},
                                                   16,
                                                   {{"Vehicle", "Seats", "Range"},
                                                    {"Van", "3", "450"},
                                                    {"Minibus", "16", "520"},
                                                    {"Coach", "49", "900"},
                                                    {"Car", "5", "610"}}}));
    return scene;
}

// A ruled grid whose cells are shaded grey each on its own, white gaps along the rules.
TableScene grey_cells_in_grid() {
    TableScene scene{"grey cells inside a ruled grid", PageDrawing(), {}};
    furniture(scene.page, "Test results");
    const double widths[] = {110, 80, 80, 80};
    // Starts at 1, so the header row stays white.
    for (int r = 1; r < 5; ++r) {
        double x = 72;
        for (double w : widths) {
            // Inset by 4 points left and right and by 3 above and below, hence w - 8 and a height
            // of 20 - 6 = 14. The edges of the fills thus run close to the rules without meeting
            // them. Widths and row height repeat those of the grid and must stay equal to them.
            scene.page.fill(x + 4, 100 + 20 * r + 3, w - 8, 14, 0.85);
            x += w;
        }
    }
    // Drawn after the fills, so that the rules and texts lie on top of the grey.
    scene.tables.push_back(
        draw_grid(scene.page, {72,
                               100,
                               {110, 80, 80, 80},
                               20,
                               Cells{{c("Sample"), c("Lead"), c("Zinc"), c("Copper")},
                                     {c("Well A"), c("0.02"), c("1.30"), c("0.44")},
                                     {c("Well B"), c("0.15"), c("0.97"), c("0.51")},
                                     {c("River"), c("0.08"), c("2.05"), c("0.12")},
                                     {c("Tap"), c("0.01"), c("0.40"), c("0.03")}}}));
    return scene;
}

// A highlight behind part of a number: its edge runs between two digits of one word.
TableScene highlight_inside_a_number() {
    TableScene scene{"highlight inside a number", PageDrawing(), {}};
    furniture(scene.page, "Rates");
    // "0.15" starts 4 points into its cell at 5.4 points a character: the edge falls in "5".
    scene.page.fill(182, 120, 18, 20, 0.8);
    // The "Rate" column starts at 182 and its text at 186, so the fill, which ends at x = 200,
    // stops 14 points into the number, between its start and its end. The fill's edge is no column
    // border: "0.15" is expected whole, in one cell.
    scene.tables.push_back(draw_grid(scene.page, {72,
                                                  100,
                                                  {110, 80, 80},
                                                  20,
                                                  Cells{{c("Term"), c("Rate"), c("Fee")},
                                                        {c("Short"), c("0.15"), c("12")},
                                                        {c("Long"), c("0.22"), c("30")}}}));
    return scene;
}

// A rule around every two rows: each ruled box holds two rows whose lines line up across
// its cells. Words wrapped in every cell of a box are one row.
TableScene rows_boxed_in_pairs() {
    TableScene scene{"rows boxed in pairs", PageDrawing(), {}};
    furniture(scene.page, "Branches");
    // The returned table is dropped on purpose of the scene's shape: it has one row per ruled box,
    // while two of these boxes hold two rows each.
    draw_grid(scene.page, {72,
                           100,
                           {110, 80, 60},
                           28,
                           Cells{{c("Branch"), c("Sales"), c("Staff")},
                                 {c("North\nSouth"), c("1,204\n877"), c("12\n8")},
                                 {c("East\nWest"), c("2,310\n95"), c("15\n4")},
                                 {c("Head office\nteams"), c("not\nshared"), c("see\nnotes")}}});
    // Four drawn rows become six. "North\nSouth" with "1,204\n877" and "12\n8" splits into two
    // rows, since each line has its own figures; "Head office\nteams" stays one row with its line
    // breaks, since its cells are wrapped words. The box height of 28 holds both lines, at 12 and
    // 24 points, in either case.
    scene.tables.push_back({{c("Branch"), c("Sales"), c("Staff")},
                            {c("North"), c("1,204"), c("12")},
                            {c("South"), c("877"), c("8")},
                            {c("East"), c("2,310"), c("15")},
                            {c("West"), c("95"), c("4")},
                            {c("Head office\nteams"), c("not\nshared"), c("see\nnotes")}});
    return scene;
}

// A column of bulleted items: each bullet stands well clear of its item, in the item's cell.
TableScene bulleted_column() {
    TableScene scene{"bulleted column", PageDrawing(), {}};
    furniture(scene.page, "Plans");
    PageDrawing& page = scene.page;
    const std::vector<std::vector<std::string>> rows{{"Basic", "mail", "5.00"},
                                                     {"Team", "mail and chat", "40.00"},
                                                     {"Office", "phone line", "90.00"}};
    // Text is set at the default size 10 here, which makes a character 6 points wide, not 5.4 as
    // in scenes set at size 9.
    page.text(72, 100, "Plan");
    page.text(180, 100, "Includes");
    page.text_right(400, 100, "Fee");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = 114 + 14 * static_cast<double>(r);
        page.text(72, y, rows[r][0]);
        // The bullet ends at 186 and the item starts at 204, a gap of three characters. Both stand
        // under "Includes" and are expected as one cell with a single blank between them, as in "•
        // mail".
        page.text(180, y, "•");
        page.text(204, y, rows[r][1]);
        page.text_right(400, y, rows[r][2]);
    }
    scene.tables.push_back({{c("Plan"), c("Includes"), c("Fee")},
                            {c("Basic"), c("• mail"), c("5.00")},
                            {c("Team"), c("• mail and chat"), c("40.00")},
                            {c("Office"), c("• phone line"), c("90.00")}});
    return scene;
}

// Both tables have the same left edge and the same column widths, so just the text between them
// shows that they are two. The first ends at 126, the paragraph's lines are at 145 and 158, and
// the second starts at 180; rows are 13 points apart.
TableScene paragraph_between() {
    TableScene scene{"paragraph between tables", PageDrawing(), {}};
    furniture(scene.page, "Two lists");
    scene.tables.push_back(draw_plain(
        scene.page, {72,
                     100,
                     {160, 90, 90},
                     13,
                     {{"Plan", "Users", "Fee"}, {"Basic", "1", "5.00"}, {"Team", "10", "40.00"}}}));
    scene.page.paragraph(72, 145, 440, 2);
    scene.tables.push_back(draw_plain(
        scene.page,
        {72,
         180,
         {160, 90, 90},
         13,
         {{"Option", "Months", "Discount"}, {"Yearly", "12", "15%"}, {"Two years", "24", "25%"}}}));
    return scene;
}

// Expects no table. Both paragraphs start with the same filler word and hold 36 characters a line,
// so their lines are identical and share baselines, like the rows of a two-column table. The left
// one ends by x = 288, 32 points before the right one.
TableScene two_text_columns() {
    TableScene scene{"two columns of running text", PageDrawing(), {}};
    furniture(scene.page, "News");
    scene.page.paragraph(72, 100, 220, 30);
    scene.page.paragraph(320, 100, 220, 30);
    return scene;
}

// Expects no table, although bullets and items form two tidy columns at x = 80 and x = 100. It is
// the counterpart of bulleted_column, where bullets stand inside a table. The loop's 4 is the
// number of items.
TableScene bullet_list() {
    TableScene scene{"bullet list", PageDrawing(), {}};
    furniture(scene.page, "Checklist");
    const char* items[] = {"Apples", "Pears", "Plums", "Cherries"};
    for (int i = 0; i < 4; ++i) {
        scene.page.text(80, 100 + 14 * i, "•", 9);
        scene.page.text(100, 100 + 14 * i, items[i], 9);
    }
    return scene;
}

TableScene footnote_marks() {
    TableScene scene{"footnote marks", PageDrawing(), {}};
    furniture(scene.page, "Headcount");
    scene.tables.push_back(draw_plain(scene.page, {72,
                                                   100,
                                                   {150, 80, 80},
                                                   14,
                                                   {{"Unit", "2024", "2023"},
                                                    {"Sales", "41", "38"},
                                                    {"Service", "17", "19"},
                                                    {"Research", "9", "6"}}}));
    // Raised, smaller marks right after two labels.
    scene.page.text(72 + 7 * 5.4, 125, "1", 6);
    // The x values put each mark right behind its label: 7 characters of "Service" or 8 of
    // "Research" at 5.4 points each. The rows' baselines are 128 and 142, so a baseline of 125 or
    // 139 raises the mark by 3 points.
    scene.page.text(72 + 8 * 5.4, 139, "2", 6);
    // draw_plain returned the labels without marks, so the expected cells are changed once the
    // marks are drawn. Each mark is read as part of its label, with no blank between.
    scene.tables.back()[2][0] = "Service1";
    scene.tables.back()[3][0] = "Research2";
    return scene;
}

// Rows of unequal height without any rules, where just the description wraps. At size 8 a
// character is 4.8 points wide, so the longest description line, 41 characters, ends near x = 282,
// before the unit at 305.
TableScene bill_of_quantities() {
    TableScene scene{"bill of quantities", PageDrawing(), {}};
    furniture(scene.page, "Bill of quantities");
    PageDrawing& page = scene.page;
    const std::vector<std::vector<std::string>> rows{
        {"No.", "Description", "Unit", "Qty", "Rate", "Amount"},
        {"1", "Excavation in ordinary soil for the\nfoundations of the main building", "m3", "120",
         "14.50", "1,740.00"},
        {"2", "Supply and placing of reinforced concrete\ngrade C25 in footings", "m3", "45",
         "210.00", "9,450.00"},
        {"3", "Brickwork in cement mortar for all walls", "m2", "380", "32.00", "12,160.00"}};
    double y = 100;
    for (const auto& row : rows) {
        page.text(60, y, row[0], 8);
        // Without a line break wrap is npos and substr takes the whole text, so one call serves
        // both cases. A description may have one break at most, since all that follows the first
        // is drawn as a single line.
        const auto wrap = row[1].find('\n');
        page.text(85, y, row[1].substr(0, wrap), 8);
        if (wrap != std::string::npos)
            page.text(85, y + 10, row[1].substr(wrap + 1), 8);
        page.text(305, y, row[2], 8);
        page.text_right(360, y, row[3], 8);
        page.text_right(420, y, row[4], 8);
        page.text_right(490, y, row[5], 8);
        y += wrap != std::string::npos ? 24 : 14;
    }
    // Built from the same rows that were drawn, so the '\n' in a description stays in the expected
    // cell.
    ExpectedTable expected;
    for (const auto& row : rows)
        expected.emplace_back(row.begin(), row.end());
    scene.tables.push_back(expected);
    return scene;
}

// Running text set justified: the blanks of each line stretched alike to fill the measure.
TableScene justified_text() {
    TableScene scene{"justified running text", PageDrawing(), {}};
    furniture(scene.page, "Terms");
    const std::vector<std::vector<std::string>> lines{
        {"Orders", "are", "binding", "once", "confirmed", "in", "writing"},
        {"by", "both", "parties", "and", "paid", "within", "thirty", "days"},
        {"of", "the", "invoice", "date", "unless", "agreed", "otherwise"},
        {"Goods", "remain", "ours", "until", "paid", "in", "full", "by", "you"}};
    double y = 100, blank = 6.0;
    for (const auto& words : lines) {
        // All blanks within a line are equal: 6.8 points in the first line, 9.2 in the fourth.
        // Wide gaps above one another are what could pass for columns, but no table is expected.
        blank += 0.8; // from two thirds of the size to one: as wide as justifying stretches
        double x = 72;
        for (const auto& word : words) {
            scene.page.text(x, y, word, 9);
            // 5.4 is the width of a character at size 9. size() counts bytes, which equals
            // characters as long as the words are plain ASCII.
            x += static_cast<double>(word.size()) * 5.4 + blank;
        }
        y += 12;
    }
    return scene;
}

// Two labels wrap, and their figures stand on different lines: "Property, plant and" has them on
// its first line, "Investments in associated" on its last.
TableScene wrapped_labels() {
    TableScene scene{"wrapped row labels", PageDrawing(), {}};
    furniture(scene.page, "Balance sheet");
    PageDrawing& page = scene.page;
    struct Line {
        const char* label;
        const char* now;
        const char* before;
    };
    const Line lines[] = {{"Assets", "2024", "2023"},
                          {"Property, plant and", "4,210", "3,980"},
                          {"equipment", "", ""},
                          {"Investments in associated", "", ""},
                          {"companies and joint ventures", "812", "790"},
                          {"Inventories", "1,105", "1,240"}};
    double y = 100;
    // All lines are 11 points apart, within a label as well as between rows, so the spacing does
    // not tell where a row ends. Empty figures are passed on as empty strings, which put no glyph
    // on the page.
    for (const Line& line : lines) {
        page.text(72, y, line.label, 9);
        page.text_right(330, y, line.now, 9);
        page.text_right(400, y, line.before, 9);
        y += 11;
    }
    // The six drawn lines make four rows; the parts of a wrapped label are joined with '\n', and
    // the figures belong to the joined row.
    scene.tables.push_back(
        {{c("Assets"), c("2024"), c("2023")},
         {c("Property, plant and\nequipment"), c("4,210"), c("3,980")},
         {c("Investments in associated\ncompanies and joint ventures"), c("812"), c("790")},
         {c("Inventories"), c("1,105"), c("1,240")}});
    return scene;
}

// A header line above the table's own header, spanning just the two year columns. "Year ended
// June" runs from 332 to 413, and the years below it from 316.4 to 428, so the centres of both lie
// near 372.
TableScene spanning_header() {
    TableScene scene{"header spanning columns", PageDrawing(), {}};
    furniture(scene.page, "Segments");
    PageDrawing& page = scene.page;
    page.text(332, 100, "Year ended June", 9); // centred over both years
    scene.tables.push_back(draw_plain(page, {72,
                                             112,
                                             {180, 90, 90},
                                             13,
                                             {{"Segment", "2024", "2023"},
                                              {"Retail", "120", "110"},
                                              {"Wholesale", "80", "95"},
                                              {"Online", "64", "41"}}}));
    // The extra row is put in front because it is drawn 12 points above the first row. Its first
    // cell is empty, the heading counts for the "2024" column, and the "2023" column is covered by
    // it.
    scene.tables.back().insert(scene.tables.back().begin(), {c(""), c("Year ended June"), covered});
    return scene;
}

// The left table's text ends at x = 246 and the right one starts at 330. Rows are 14 points apart
// on the left and 16 on the right, with five rows against four: the headers share the baseline at
// 100, the rows below do not, so the two cannot be read as one wide table. The left one is
// expected first.
TableScene side_by_side() {
    TableScene scene{"two tables side by side", PageDrawing(), {}};
    furniture(scene.page, "Branch results");
    scene.tables.push_back(draw_plain(scene.page, {50,
                                                   100,
                                                   {90, 55, 55},
                                                   14,
                                                   {{"Branch", "Staff", "Sales"},
                                                    {"North", "12", "1,204"},
                                                    {"South", "8", "877"},
                                                    {"East", "15", "2,310"},
                                                    {"West", "4", "95"}}}));
    scene.tables.push_back(draw_plain(scene.page, {330,
                                                   100,
                                                   {100, 60, 60},
                                                   16,
                                                   {{"Product", "Units", "Price"},
                                                    {"Chairs", "340", "49.90"},
                                                    {"Desks", "85", "219.00"},
                                                    {"Lamps", "512", "18.50"}}}));
    scene.page.paragraph(50, 200, 510, 3);
    return scene;
}

// A title that looks like a row: it stands 14 points above a table whose rows are 13 apart. It is
// not part of the expected table, nor are the paragraphs.
TableScene titled_table() {
    TableScene scene{"table with a title above", PageDrawing(), {}};
    furniture(scene.page, "Annual review");
    scene.page.paragraph(72, 90, 440, 3);
    // Number and caption set apart, as word processors do with a tab.
    scene.page.text(72, 142, "Table 3:", 10);
    // "Table 3:" takes 8 characters of 6 points and ends at 120, so 14 points separate it from the
    // caption, more than twice a blank.
    scene.page.text(134, 142, "Regional sales", 10);
    scene.tables.push_back(draw_plain(scene.page, {72,
                                                   156,
                                                   {150, 80, 80},
                                                   13,
                                                   {{"Region", "2023", "2024"},
                                                    {"North", "1,210", "1,340"},
                                                    {"Central", "985", "1,020"},
                                                    {"South", "760", "812"}}}));
    scene.page.paragraph(72, 230, 440, 3);
    return scene;
}

// Harder than titled_table: the title has the size of the table's text, so bold type is the one
// difference in its look. It is not expected as a row.
TableScene bold_title() {
    TableScene scene{"bold title over the table", PageDrawing(), {}};
    furniture(scene.page, "Staffing");
    scene.page.paragraph(72, 90, 440, 3);
    // Set in the table's own size, in bold, its caption over the figures.
    scene.page.text(72, 142, "Table 5", 9, true);
    // Runs from 236 to about 306 and so lies over the "2023" figures, which end at 298, as a cell
    // of that column would.
    scene.page.text(236, 142, "Staff by unit", 9, true);
    scene.tables.push_back(draw_plain(scene.page, {72,
                                                   156,
                                                   {150, 80, 80},
                                                   13,
                                                   {{"Unit", "2023", "2024"},
                                                    {"Sales team", "12", "14"},
                                                    {"Audit office", "8", "9"},
                                                    {"Legal", "7", "7"}}}));
    return scene;
}

// Labels run on to their amounts in dots (leaders), close set or spaced.
TableScene dot_leaders() {
    TableScene scene{"labels with dot leaders", PageDrawing(), {}};
    furniture(scene.page, "Income statement");
    const std::vector<std::vector<std::string>> rows{{"", "2023", "2024"},
                                                     {"Revenue", "1,204", "1,340"},
                                                     {"Cost of sales", "877", "912"},
                                                     {"Gross profit", "327", "428"},
                                                     {"Operating costs", "120", "131"}};
    double y = 110;
    for (const auto& row : rows) {
        std::string label = row[0];
        // Spaced leaders: the label and a blank take 16 characters, and seven times ". " bring it
        // to 30. The other labels get their dots close set.
        if (row[0] == "Operating costs") {
            label += " ";
            while (label.size() < 30)
                label += ". ";
        } else if (!label.empty()) {
            // Also fills up to 30 characters: "Revenue" has 7, then a blank and 22 dots, so
            // leaders end at the same x, 72 + 30 * 5.4 = 234. A label must not exceed 29
            // characters, as the unsigned subtraction would wrap round to a huge count.
            label += " " + std::string(29 - label.size(), '.');
        }
        scene.page.text(72, y, label, 9);
        scene.page.text_right(300, y, row[1], 9);
        scene.page.text_right(370, y, row[2], 9);
        y += 14;
    }
    // Taken from rows and not from the padded labels, so the expected cells hold no dots.
    ExpectedTable table;
    for (const auto& row : rows)
        table.emplace_back(row.begin(), row.end());
    scene.tables.push_back(table);
    return scene;
}

// Expects no table: two paragraphs with a heading between them, in a single column.
TableScene text_only() {
    TableScene scene{"running text only", PageDrawing(), {}};
    furniture(scene.page, "Introduction");
    scene.page.paragraph(72, 100, 440, 12);
    scene.page.text(72, 280, "Background", 12);
    scene.page.paragraph(72, 300, 440, 10);
    return scene;
}

// A bar chart under a table: value axis, grid lines, bars and their values line up like cells,
// but the bars stand beside the text. The table stays; the chart is none.
TableScene table_over_bar_chart() {
    TableScene scene{"table over a bar chart", PageDrawing(), {}};
    furniture(scene.page, "Sales by region");
    scene.tables.push_back(draw_plain(scene.page, {72,
                                                   100,
                                                   {110, 80, 80},
                                                   14,
                                                   {{"Region", "2023", "2024"},
                                                    {"North", "35", "31"},
                                                    {"South", "22", "25"},
                                                    {"East", "28", "30"},
                                                    {"West", "14", "19"}}}));
    PageDrawing& page = scene.page;
    // axis is the baseline of the bars, the frame's lower edge at 280 + 180. One unit is 4 points
    // high, so the grid line for 40 lies at 460 - 160 = 300.
    const double axis = 460, per_unit = 4;
    page.rectangle(100, 280, 320, 180);
    for (int value = 0; value <= 40; value += 10) {
        const double y = axis - value * per_unit;
        page.line(100, y, 420, y, 0.8, 0.5);
        page.text_right(95, y + 3, std::to_string(value), 9);
    }
    // Each value written on the line of a value axis label, as a chart's labels often fall.
    const std::pair<const char*, double> bars[] = {
        {"North", 38.5}, {"South", 18.5}, {"East", 28.5}, {"West", 8.5}};
    double x = 120;
    for (const auto& [name, value] : bars) {
        // "North" with 38.5 gives 460 - 154 = 306, and its value is written 3 points higher, at
        // 303, exactly the baseline of the axis label "40". The other bars also end in 8.5 and so
        // meet the labels 20, 30 and 10.
        const double top = axis - value * per_unit;
        page.fill(x, top, 40, value * per_unit, 0.4);
        char label[8];
        std::snprintf(label, sizeof label, "%.1f", value);
        // Centres a label of four characters over the bar: (40 - 4 * 5.4) / 2 = 9.2.
        page.text(x + 9.2, top - 3, label, 9);
        // 2.7 is half a character, so the name is centred under the middle of the 40 point wide
        // bar.
        page.text(x + 20 - 2.7 * static_cast<double>(std::string(name).size()), axis + 14, name, 9);
        x += 75;
    }
    return scene;
}

} // namespace

// Builds all scenes afresh on each call. A new scene function takes part just when it is listed
// here. The position in the list is the scene's page index when the pages are written in this
// order.
std::vector<TableScene> table_scenes() {
    return {ruled_grid(),          spanning_cells(),
            multi_line_cells(),    empty_cells(),
            open_frame(),          row_rules_only(),
            borderless_numbers(),  two_tables(),
            beside_paragraph(),    rotated_page(),
            non_latin(),           three_rules(),
            grouped_rows(),        shaded_stripes(),
            paragraph_between(),   two_text_columns(),
            bullet_list(),         footnote_marks(),
            bill_of_quantities(),  justified_text(),
            wrapped_labels(),      spanning_header(),
            side_by_side(),        titled_table(),
            bold_title(),          text_only(),
            rows_boxed_in_pairs(), bulleted_column(),
            zebra_rows(),          shaded_header(),
            grey_cells_in_grid(),  highlight_inside_a_number(),
            dot_leaders(),         table_over_bar_chart()};
}

// Returns the drawing alone, without the expected tables. number goes into the title and the
// account names, so pages differ in their text while the layout stays the same: page 3 lists
// "Account 300" to "Account 311".
PageDrawing benchmark_page(int number) {
    PageDrawing page;
    page.text(72, 60, "Report page " + std::to_string(number), 14);
    std::vector<std::vector<ExpectedCell>> cells{
        {c("Account"), c("Debit"), c("Credit"), c("Balance")}};
    // The balance is debit minus credit: for r = 2 that is 79 - 28 = 51.
    for (int r = 0; r < 12; ++r)
        cells.push_back({"Account " + std::to_string(number * 100 + r), std::to_string(r * 37 + 5),
                         std::to_string(r * 13 + 2), std::to_string(r * 24 + 3)});
    // Thirteen rows of 18 points end at 324, before the paragraph at 340. The borderless table
    // starts at 420 and its sixteen rows end at 630; more rows above would push into what follows,
    // as the positions are fixed.
    draw_grid(page, {72, 90, {150, 90, 90, 90}, 18, cells});
    page.paragraph(72, 340, 440, 4);
    std::vector<std::vector<std::string>> plain{{"Item", "Quantity", "Price", "Total"}};
    for (int r = 0; r < 15; ++r)
        plain.push_back({"Product " + std::to_string(r + 1), std::to_string(r + 2),
                         std::to_string(r * 3 + 1) + ".50",
                         std::to_string((r + 2) * (r * 3 + 1)) + ".00"});
    draw_plain(page, {72, 420, {180, 90, 90, 90}, 14, plain});
    return page;
}

} // namespace fixtures
