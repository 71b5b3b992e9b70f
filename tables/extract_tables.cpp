#include "tables/extract_tables.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/grid.h"
#include "app/handlers.h"
#include "app/output_paths.h"
#include "app/select_file_button.h"
#include "app/whole_number.h"
#include "app/widgets.h"
#include "platform/pdf_document.h"
#include "tables/engine/extractors.h"
#include "tables/engine/page_selection.h"
#include "tables/page_list.h"
#include "tables/table_workbook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <exception>

namespace tables::extract_tables {

using app::Stick;

namespace {

void labelled(QWidget* frame, int row, const QString& text) {
    app::grid(app::make_label(frame, text, app::bodyfont),
              {.row = row, .column = 0, .pad_x = 20, .pad_y = 10, .stick = Stick::left});
}

void add_button(QWidget* frame, const QString& text, const QString& colour,
                const QString& background, int column, void (*handler)()) {
    auto* extractbutton = app::make_button(frame, text, app::bodyfont, colour, background);
    app::grid(extractbutton, {.row = 6, .column = column, .pad_y = 10, .stick = Stick::left});
    app::connect_handler(extractbutton, handler);
}

void show_extraction_error(const std::exception& error) {
    app::show_error("Error In Table Extraction", QString("An error occurred: ") + error.what());
}

// The tables of method 3's pages, in the order typed; pages outside the document are skipped.
std::vector<engine::Table> tables_of(const QString& source, const std::vector<PageSpan>& pages) {
    const engine::PdfTables document(source);
    const std::int64_t count = document.page_count();
    std::vector<engine::Table> tables;
    for (const PageSpan& span : pages) {
        for (std::int64_t page = std::max<std::int64_t>(span.first, 1);
             page <= std::min(span.last, count); ++page) {
            for (engine::Table& table : document.page_tables(static_cast<int>(page - 1)))
                tables.push_back(std::move(table));
        }
    }
    return tables;
}

std::string no_tables_description(const std::vector<PageSpan>& pages) {
    if (pages.size() == 1 && pages.front().first == pages.front().last)
        return engine::no_tables_found(std::vector<int>{static_cast<int>(pages.front().first)});
    return engine::no_tables_found(std::vector<int>{});
}

} // namespace

void build(QWidget* frame) {
    app::grid(
        app::make_label(frame, "Extract All Tables from PDF", app::headfont, "DodgerBlue3"),
        {.row = 0, .column = 0, .column_span = 6, .pad_x = 5, .pad_y = 2, .stick = Stick::left});
    labelled(frame, 3, "Source Filename:");
    exfilename = app::make_entry(frame, app::smallfont, 90);
    app::grid(exfilename, {.row = 3, .column = 1, .column_span = 6, .stick = Stick::left});
    app::grid(app::make_select_file_button(frame, openfilet),
              {.row = 3, .column = 7, .pad_x = 5, .stick = Stick::left});
    labelled(frame, 4, "Page Number(s)[1,2,3]:");
    expgno = app::make_entry(frame, app::bodyfont, 30);
    app::grid(expgno, {.row = 4, .column = 1, .column_span = 2, .stick = Stick::left});
    expdfsize = app::make_page_count_label(frame, "");
    app::grid(expdfsize,
              {.row = 4, .column = 2, .column_span = 2, .pad_x = 10, .stick = Stick::left});
    app::keep_clear(expgno, expdfsize);
    labelled(frame, 5, "Page Range[2-5]:");
    range_pg = app::make_entry(frame, app::bodyfont, 30);
    app::grid(range_pg, {.row = 5, .column = 1, .column_span = 2, .stick = Stick::left});
    add_button(frame, "Extract Tables (Single Page)", "white", "dodger blue", 1, extractTable);
    add_button(frame, "Extract Tables (Multiple Pages)", "white", "purple2", 3, extractMTable);
    add_button(frame, "Method 3-Extract Tables (Single / Multiple Pages)", "black", "yellow3", 7,
               extract_tables_from_pdf);
}

void openfilet() {
    const QString chosen = app::ask_pdf_file();
    exfilename->clear();
    exfilename->setText(chosen);
    if (chosen.isEmpty())
        return;
    auto document = platform::pdf::Document::open(chosen);
    app::show_page_count(expdfsize, document.page_count(), totalpg);
}

void extractTable() {
    const QString source = exfilename->text();
    if (source.isEmpty()) {
        app::show_error("Error!! Extract Tables", "Error!! Invalid File Name");
    } else {
        try {
            const QString page_text = expgno->text();
            QString output;
            if (!page_text.isEmpty()) {
                const std::int64_t page = app::whole_number(page_text);
                output = app::sibling_output_path(source, QString::number(page) + "_tables.csv");
                engine::convert_to_csv(source, output, std::to_string(page));
            } else {
                output = app::sibling_output_path(source, "_tables.csv");
                engine::convert_to_csv(source, output, "all");
            }
            app::show_info("Extract Tables",
                           "Tables Extracted Successfully and stored in: " + output);
        } catch (const std::exception& error) {
            show_extraction_error(error);
        }
    }
    exfilename->clear();
    expdfsize->setText("");
}

void extractMTable() {
    const QString source = exfilename->text();
    const QString page_text = expgno->text();
    try {
        if (source.isEmpty()) {
            app::show_error("Error!! Extract Tables", "Error!! Invalid File Name");
            return;
        }
        const QString output = app::sibling_output_path(source, page_text + "_tables.xlsx");
        const std::string selection = page_text.toStdString();
        const auto tables = engine::read_tables(source, selection);
        if (tables.empty())
            throw std::runtime_error(engine::no_tables_found(selection));
        write_table_workbook(output, tables);
        app::show_info("Extract Multiple Tables",
                       "Tables Extracted Successfully and stored in: " + output);
    } catch (const std::exception& error) {
        show_extraction_error(error);
    }
}

void extract_tables_from_pdf() {
    const QString source = exfilename->text();
    if (source.isEmpty())
        return;
    try {
        const QString numbers = expgno->text();
        const QString range = range_pg->text();
        if (numbers.isEmpty() && range.isEmpty())
            return;
        const QString output = app::sibling_output_path(source, "_tables.xlsx");
        const std::vector<PageSpan> pages = pages_to_read(numbers, range);
        const auto tables = tables_of(source, pages);
        if (tables.empty())
            throw std::runtime_error(no_tables_description(pages));
        write_table_workbook(output, tables);
        app::show_info("Extract Multiple Tables",
                       "Tables Extracted Successfully and stored in: " + output);
    } catch (const std::exception& error) {
        show_extraction_error(error);
    }
}

} // namespace tables::extract_tables
