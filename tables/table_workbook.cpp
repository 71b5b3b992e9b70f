#include "tables/table_workbook.h"

#include "platform/atomic_save.h"

#include <QFile>
#include <regex>
#include <stdexcept>
#include <xlsxwriter.h>

namespace tables {

namespace {

constexpr std::size_t exact_digits = 15; // what a spreadsheet keeps of a number

void check(lxw_error error, const std::string& doing) {
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(doing + ": " + lxw_strerror(error));
}

void write_sheet(lxw_worksheet* sheet, const engine::Table& table) {
    std::size_t columns = 0;
    for (const engine::Row& row : table)
        columns = std::max(columns, row.size());
    for (std::size_t c = 0; c < columns; ++c)
        check(worksheet_write_number(sheet, 0, static_cast<lxw_col_t>(c), static_cast<double>(c),
                                     nullptr),
              "cannot write the header row");
    for (std::size_t r = 0; r < table.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const engine::Cell& cell = table[r][c];
            if (!cell || cell->empty())
                continue;
            const auto column = static_cast<lxw_col_t>(c);
            const auto number = as_number(*cell);
            check(number ? worksheet_write_number(sheet, row, column, *number, nullptr)
                         : worksheet_write_string(sheet, row, column, cell->c_str(), nullptr),
                  "cannot write a cell");
        }
    }
}

} // namespace

std::optional<double> as_number(const std::string& text) {
    static const std::regex plain(R"([+-]?(0|[1-9][0-9]*)(\.[0-9]+)?)");
    static const std::regex grouped(R"([+-]?[1-9][0-9]{0,2}(,[0-9]{3})+(\.[0-9]+)?)");
    if (!std::regex_match(text, plain) && !std::regex_match(text, grouped))
        return std::nullopt;
    std::string digits;
    for (char c : text) {
        if (c != ',')
            digits += c;
    }
    const auto significant = static_cast<std::size_t>(
        std::count_if(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
    if (significant > exact_digits)
        return std::nullopt;
    return std::stod(digits);
}

void write_table_workbook(const QString& path, const std::vector<engine::Table>& tables) {
    platform::save_atomically_via_path(path, [&](const QString& temporary) {
        lxw_workbook* workbook = workbook_new(QFile::encodeName(temporary).constData());
        if (!workbook)
            throw std::runtime_error("cannot create the workbook " + path.toStdString());
        try {
            for (std::size_t t = 0; t < tables.size(); ++t) {
                const std::string name = "Table " + std::to_string(t + 1);
                lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.c_str());
                if (!sheet)
                    throw std::runtime_error("cannot add the sheet " + name);
                write_sheet(sheet, tables[t]);
            }
        } catch (...) {
            workbook_close(workbook);
            throw;
        }
        check(workbook_close(workbook), "cannot save " + path.toStdString());
    });
}

} // namespace tables
