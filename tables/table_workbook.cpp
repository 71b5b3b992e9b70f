#include "tables/table_workbook.h"

#include "platform/atomic_save.h"
#include "tables/engine/bidi.h"

#include <QFile>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <xlsxwriter.h>

namespace tables {

namespace {

constexpr std::size_t exact_digits = 15; // what a spreadsheet keeps of a number
constexpr double widest_column = 60;     // characters

void check(lxw_error error, const std::string& doing) {
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(doing + ": " + lxw_strerror(error));
}

// The formats the sheets use, owned by the workbook; one per number format, made when first
// needed.
struct Formats {
    explicit Formats(lxw_workbook* book)
        : workbook(book), bold(workbook_add_format(book)), wrapped(workbook_add_format(book)) {
        format_set_bold(bold);
        format_set_text_wrap(wrapped);
    }

    lxw_format* number(const std::string& code) {
        if (code.empty())
            return nullptr;
        auto [known, added] = numbers.try_emplace(code, nullptr);
        if (added) {
            known->second = workbook_add_format(workbook);
            format_set_num_format(known->second, code.c_str());
        }
        return known->second;
    }

    lxw_workbook* workbook;
    lxw_format* bold;
    lxw_format* wrapped;
    std::map<std::string, lxw_format*> numbers;
};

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
void fit_columns(lxw_worksheet* sheet, const engine::Table& table, std::size_t columns) {
    for (std::size_t c = 0; c < columns; ++c) {
        std::size_t longest = std::to_string(c).size();
        for (const engine::Row& row : table)
            if (c < row.size() && row[c])
                longest = std::max(longest, longest_line(*row[c]));
        const double width = std::min(widest_column, static_cast<double>(longest) + 1);
        const auto column = static_cast<lxw_col_t>(c);
        check(worksheet_set_column(sheet, column, column, width, nullptr),
              "cannot set a column width");
    }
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

void write_sheet(lxw_worksheet* sheet, const engine::Table& table, Formats& formats) {
    if (right_to_left(table))
        worksheet_right_to_left(sheet);
    std::size_t columns = 0;
    for (const engine::Row& row : table)
        columns = std::max(columns, row.size());
    fit_columns(sheet, table, columns);
    for (std::size_t c = 0; c < columns; ++c)
        check(worksheet_write_number(sheet, 0, static_cast<lxw_col_t>(c), static_cast<double>(c),
                                     formats.bold),
              "cannot write the header row");
    for (std::size_t r = 0; r < table.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const engine::Cell& cell = table[r][c];
            if (!cell || cell->empty())
                continue;
            const auto column = static_cast<lxw_col_t>(c);
            const auto number = as_number(*cell);
            lxw_format* format = cell->find('\n') == std::string::npos ? nullptr : formats.wrapped;
            check(number ? worksheet_write_number(sheet, row, column, number->value,
                                                  formats.number(number->format))
                         : worksheet_write_string(sheet, row, column, cell->c_str(), format),
                  "cannot write a cell");
        }
    }
}

} // namespace

std::optional<engine::NumberForm> as_number(const std::string& text) {
    auto number = engine::number_form(text);
    if (number && number->digits > exact_digits)
        return std::nullopt;
    return number;
}

void write_table_workbook(const QString& path, const std::vector<engine::Table>& tables) {
    platform::save_atomically_via_path(path, [&](const QString& temporary) {
        lxw_workbook* workbook = workbook_new(QFile::encodeName(temporary).constData());
        if (!workbook)
            throw std::runtime_error("cannot create the workbook " + path.toStdString());
        try {
            Formats formats(workbook);
            for (std::size_t t = 0; t < tables.size(); ++t) {
                const std::string name = "Table " + std::to_string(t + 1);
                lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.c_str());
                if (!sheet)
                    throw std::runtime_error("cannot add the sheet " + name);
                write_sheet(sheet, tables[t], formats);
            }
        } catch (...) {
            workbook_close(workbook);
            throw;
        }
        check(workbook_close(workbook), "cannot save " + path.toStdString());
    });
}

} // namespace tables
