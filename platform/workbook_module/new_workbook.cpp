/*
 * Builds a new .xlsx file from a list of sheets with libxlsxwriter. write_new_workbook creates the
 * workbook, hands it with one shared format cache to write_sheet for each sheet in order, and
 * closes it at the end, which is when the library puts the file together. Error codes pass through
 * check and become WorkbookError.
 */
#include "platform/workbook_module/new_workbook.h"

#include "platform/workbook_error.h"

#include <map>
#include <xlsxwriter.h>

namespace platform::workbook {

namespace {

void check(lxw_error error, const std::string& doing) {
    if (error != LXW_NO_ERROR)
        throw WorkbookError(doing + ": " + lxw_strerror(error));
}

// The workbook's formats, one per look, made when first needed; the plain look has none.
class Formats {
  public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    // Equal looks share one format across all sheets. A new look first enters the map as a null
    // placeholder, and `added` tells that its format must still be made. The formats belong to the
    // workbook, which frees them when it is closed, so the map holds bare pointers.
    lxw_format* of(const CellLook& look) {
        if (look == CellLook{})
            return nullptr;
        auto [known, added] = formats_.try_emplace(look, nullptr);
        if (added) {
            known->second = workbook_add_format(workbook_);
            if (look.bold)
                format_set_bold(known->second);
            if (look.wrapped)
                format_set_text_wrap(known->second);
            if (!look.number_format.empty())
                format_set_num_format(known->second, look.number_format.c_str());
        }
        return known->second;
    }

  private:
    lxw_workbook* workbook_;
    std::map<CellLook, lxw_format*> formats_;
};

// Rows and columns go to libxlsxwriter as they are, which counts both from 0. Text is passed as a
// C string, so it ends at its first null character.
void write_cell(lxw_worksheet* sheet, const NewCell& cell, lxw_format* format) {
    const lxw_error error =
        std::holds_alternative<double>(cell.value)
            ? worksheet_write_number(sheet, cell.row, cell.column, std::get<double>(cell.value),
                                     format)
            : worksheet_write_string(sheet, cell.row, cell.column,
                                     std::get<std::string>(cell.value).c_str(), format);
    check(error, "cannot write a cell");
}

void write_sheet(lxw_workbook* workbook, const NewSheet& sheet, Formats& formats) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (worksheet == nullptr)
        throw WorkbookError("cannot add the sheet " + sheet.name);
    if (sheet.right_to_left)
        worksheet_right_to_left(worksheet);
    // The position in column_widths is the column: entry 0 sets column A. Each call covers a range
    // of one column.
    for (std::size_t c = 0; c < sheet.column_widths.size(); ++c) {
        const auto column = static_cast<lxw_col_t>(c);
        check(worksheet_set_column(worksheet, column, column, sheet.column_widths[c], nullptr),
              "cannot set a column width");
    }
    // Merged first, so that the first cell's value is written over the merge's empty text.
    for (const CellRange& range : sheet.merged)
        check(worksheet_merge_range(worksheet, range.first_row, range.first_column, range.last_row,
                                    range.last_column, "", nullptr),
              "cannot merge cells");
    for (const NewCell& cell : sheet.cells)
        write_cell(worksheet, cell, formats.of(cell.look));
}

} // namespace

void write_new_workbook(const std::string& file, const std::vector<NewSheet>& sheets) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (workbook == nullptr)
        throw WorkbookError("cannot create the workbook");
    try {
        Formats formats(workbook);
        for (const NewSheet& sheet : sheets)
            write_sheet(workbook, sheet, formats);
    } catch (...) {
        // Closing also frees the workbook, so it is needed on this path too. Its result is dropped
        // so that the caller gets the error that stopped the writing.
        workbook_close(workbook);
        throw;
    }
    // A path that cannot be written shows up here, not at workbook_new.
    check(workbook_close(workbook), "cannot save the workbook");
}

} // namespace platform::workbook
