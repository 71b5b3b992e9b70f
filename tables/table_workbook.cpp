#include "tables/table_workbook.h"

#include "platform/atomic_save.h"
#include "platform/workbook_module.h"
#include "tables/engine/bidi.h"

#include <algorithm>

namespace tables {

namespace {

using platform::workbook::CellLook;
using platform::workbook::CellRange;
using platform::workbook::NewCell;
using platform::workbook::NewSheet;

constexpr std::size_t exact_digits = 15; // what a spreadsheet keeps of a number
constexpr double widest_column = 60;     // characters

// The characters of the longest line of a UTF-8 text.
std::size_t longest_line(const std::string& text) {
    std::size_t longest = 0, current = 0;
    for (const char c : text) {
        if (c == '\n') {
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    return longest;
}

// Each column as wide as its longest line, the column number included, up to a limit.
std::vector<double> column_widths(const engine::Table& table, std::size_t columns) {
    std::vector<double> widths;
    for (std::size_t c = 0; c < columns; ++c) {
        std::size_t longest = std::to_string(c).size();
        for (const engine::Row& row : table)
            if (c < row.size() && row[c])
                longest = std::max(longest, longest_line(*row[c]));
        widths.push_back(std::min(widest_column, static_cast<double>(longest) + 1));
    }
    return widths;
}

// Whether the table's text is mostly in a right-to-left script.
bool right_to_left(const engine::Table& table) {
    std::string text;
    for (const engine::Row& row : table) {
        for (const engine::Cell& cell : row)
            text += cell.value_or("") + " ";
    }
    return engine::mostly_right_to_left(text);
}

// A number is written as one, in the format that shows it as it was written; a text with line
// breaks wraps.
NewCell table_cell(std::uint32_t row, std::uint16_t column, const std::string& text) {
    NewCell cell{row, column, text, {}};
    if (const auto number = as_number(text)) {
        cell.value = number->value;
        cell.look.number_format = number->format;
    } else {
        cell.look.wrapped = text.find('\n') != std::string::npos;
    }
    return cell;
}

// Whether (r, c) holds a cell of its own, with text or empty; outside the table it does not.
bool own_cell(const engine::Table& table, std::size_t r, std::size_t c) {
    return r < table.size() && c < table[r].size() && table[r][c].has_value();
}

// The cells a spanning cell covers (null in the table) merged with it: it reaches right over
// the nulls after it, then down over the rows whose cells under it are all null. A null with a
// cell of its own both left of it and above it may be covered by either: it stays unmerged.
std::vector<CellRange> spanning_cells(const engine::Table& table) {
    auto covered = [&](std::size_t r, std::size_t c) {
        return c < table[r].size() && !table[r][c];
    };
    auto across = [&](std::size_t r, std::size_t c) {
        return covered(r, c) && (r == 0 || !own_cell(table, r - 1, c));
    };
    auto down = [&](std::size_t r, std::size_t c) {
        return covered(r, c) && (c == 0 || !own_cell(table, r, c - 1) || covered(r, c - 1));
    };
    std::vector<CellRange> spans;
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            if (!table[r][c])
                continue;
            std::size_t right = c;
            while (across(r, right + 1))
                ++right;
            std::size_t bottom = r;
            while (bottom + 1 < table.size() && down(bottom + 1, c) &&
                   std::all_of(table[bottom + 1].begin() + static_cast<std::ptrdiff_t>(c),
                               table[bottom + 1].begin() +
                                   static_cast<std::ptrdiff_t>(
                                       std::min(right + 1, table[bottom + 1].size())),
                               [](const engine::Cell& cell) { return !cell; }))
                ++bottom;
            if (right == c && bottom == r)
                continue;
            spans.push_back({.first_row = static_cast<std::uint32_t>(r + 1),
                             .last_row = static_cast<std::uint32_t>(bottom + 1),
                             .first_column = static_cast<std::uint16_t>(c),
                             .last_column = static_cast<std::uint16_t>(right)});
        }
    }
    return spans;
}

NewSheet table_sheet(std::string name, const engine::Table& table) {
    std::size_t columns = 0;
    for (const engine::Row& row : table)
        columns = std::max(columns, row.size());
    NewSheet sheet{std::move(name),
                   right_to_left(table),
                   column_widths(table, columns),
                   {},
                   spanning_cells(table)};
    CellLook bold;
    bold.bold = true;
    for (std::size_t c = 0; c < columns; ++c)
        sheet.cells.push_back({0, static_cast<std::uint16_t>(c), static_cast<double>(c), bold});
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const engine::Cell& cell = table[r][c];
            if (cell && !cell->empty())
                sheet.cells.push_back(table_cell(static_cast<std::uint32_t>(r + 1),
                                                 static_cast<std::uint16_t>(c), *cell));
        }
    }
    return sheet;
}

} // namespace

std::optional<engine::NumberForm> as_number(const std::string& text) {
    auto number = engine::number_form(text);
    if (number && number->digits > exact_digits)
        return std::nullopt;
    return number;
}

void write_table_workbook(const QString& path, const std::vector<engine::Table>& tables) {
    std::vector<NewSheet> sheets;
    for (std::size_t t = 0; t < tables.size(); ++t)
        sheets.push_back(table_sheet("Table " + std::to_string(t + 1), tables[t]));
    const auto& module = platform::workbook::workbook_module();
    platform::save_atomically_via_path(path, [&](const QString& temporary) {
        // The library takes UTF-8 names on every system (on Windows it widens them itself).
        module.write_workbook(temporary.toStdString(), sheets);
    });
}

} // namespace tables
