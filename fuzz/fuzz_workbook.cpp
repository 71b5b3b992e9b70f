// The batch workbook as the batch reads it and marks it: its first sheet's cells, then green
// and red fills saved back over the file. A damaged workbook must fail as WorkbookError (or
// another exception), never worse.
#include "fuzz/input_file.h"
#include "platform/workbook_marks.h"
#include "platform/workbook_reader.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace workbook = platform::workbook;
    const QString path = fuzz::input_file("book.xlsx", data, size);
    try {
        const workbook::Sheet sheet = workbook::read_first_sheet(path);
        for (const auto& row : sheet.rows)
            row.text(1);
    } catch (const std::exception&) {
    }
    try {
        auto marks = workbook::WorkbookMarks::load(path);
        marks.fill(1, 1, workbook::Mark::green);
        marks.fill(2, 3, workbook::Mark::red);
        marks.fill(1, 1, workbook::Mark::red);
        marks.save();
        workbook::read_first_sheet(path);
    } catch (const std::exception&) {
    }
    return 0;
}
