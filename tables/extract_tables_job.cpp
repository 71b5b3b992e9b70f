/*
 * Turns the form's values into files of tables and reports what happened as an app::JobOutcome.
 * Each job works out the output path, has the engine read the pages and ends with one file;
 * report_written then records the path and marks the outcome completed. A std::exception on the
 * way becomes an error in the outcome instead of leaving the job. The jobs differ in how they read
 * the page texts: as one number, as the engine's own selection, or as spans cut to the document.
 */
#include "tables/extract_tables_job.h"

#include "app_core/output_paths.h"
#include "app_core/texts.h"
#include "app_core/whole_number.h"
#include "tables/engine/extractors.h"
#include "tables/engine/page_selection.h"
#include "tables/page_list.h"
#include "tables/table_workbook.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace tables::extract_tables {

namespace {

void show_extraction_error(const std::exception& error, app::JobOutcome& outcome) {
    outcome.error(app::Texts::tr("Error In Table Extraction"),
                  app::Texts::tr("An error occurred: ") + error.what());
}

// The tables of method 3's pages, in the order typed; pages outside the document are skipped.
std::vector<engine::Table> tables_of(const QString& source, const std::vector<PageSpan>& pages,
                                     const platform::Progress& progress, const QString& languages,
                                     bool join_pages) {
    // The document is opened first because its page count limits the spans. Spans count pages from
    // 1 and the engine's indices from 0: the span 2-5 in a document of 3 pages gives pages 2 and
    // 3, so indices 1 and 2.
    const engine::PdfTables document(source, languages);
    std::vector<int> indices;
    for (int page : pages_within(pages, document.page_count()))
        indices.push_back(page - 1);
    return document.tables_of(indices, progress, join_pages);
}

// Called only once the file is written, and the one place here that sets completed, so a job that
// failed or had nothing to do never sets it.
void report_written(const QString& title, const QString& output, app::JobOutcome& outcome) {
    outcome.wrote(output);
    outcome.info(title, app::Texts::tr("Tables Extracted Successfully and stored in: ") + output);
    outcome.completed = true;
}

} // namespace

app::JobOutcome extract_csv(const TableInputs& inputs, const platform::Progress& progress) {
    app::JobOutcome outcome;
    if (inputs.source.isEmpty()) {
        outcome.error(app::Texts::tr("Error!! Extract Tables"),
                      app::Texts::tr("Error!! Invalid File Name"));
    } else {
        try {
            progress.stop_if_asked();
            const std::string selection = single_page_selection(inputs.pages);
            // The name takes the converted number, not the typed text: "03" gives 3_tables.csv
            // after the source's stem. For an empty field the selection is "all", but the name
            // gets no page part.
            const QString page =
                inputs.pages.isEmpty() ? QString() : QString::fromStdString(selection);
            const QString output =
                app::given_or_sibling(inputs.output, inputs.source, page + "_tables.csv");
            engine::convert_to_csv(inputs.source, output, selection, progress, inputs.languages,
                                   inputs.join_pages);
            report_written("Extract Tables", output, outcome);
        } catch (const std::exception& error) {
            show_extraction_error(error, outcome);
        }
    }
    outcome.clear(field::exfilename);
    outcome.clear(field::expdfsize);
    return outcome;
}

app::JobOutcome extract_workbook(const TableInputs& inputs, const platform::Progress& progress) {
    app::JobOutcome outcome;
    try {
        if (inputs.source.isEmpty()) {
            outcome.error(app::Texts::tr("Error!! Extract Tables"),
                          app::Texts::tr("Error!! Invalid File Name"));
            return outcome;
        }
        const QString output =
            app::given_or_sibling(inputs.output, inputs.source, inputs.pages + "_tables.xlsx");
        const std::string selection = inputs.pages.toStdString();
        progress.stop_if_asked();
        const auto tables = engine::read_tables(inputs.source, selection, progress,
                                                inputs.languages, inputs.join_pages);
        // Checked before writing, so no workbook is made without a table; the throw lands in the
        // catch below and is shown like other failures.
        if (tables.empty())
            throw std::runtime_error(engine::no_tables_found(selection));
        write_table_workbook(output, tables);
        report_written("Extract Multiple Tables", output, outcome);
    } catch (const std::exception& error) {
        show_extraction_error(error, outcome);
    }
    return outcome;
}

app::JobOutcome extract_pages_workbook(const TableInputs& inputs,
                                       const platform::Progress& progress) {
    app::JobOutcome outcome;
    if (inputs.source.isEmpty())
        return outcome;
    try {
        if (inputs.pages.isEmpty() && inputs.range.isEmpty())
            return outcome;
        const QString output = app::given_or_sibling(inputs.output, inputs.source, "_tables.xlsx");
        // The texts are converted before the document is opened, so a malformed list or range
        // fails without reading the file.
        const std::vector<PageSpan> pages = pages_to_read(inputs.pages, inputs.range);
        const auto tables =
            tables_of(inputs.source, pages, progress, inputs.languages, inputs.join_pages);
        if (tables.empty())
            throw std::runtime_error(no_tables_found(pages));
        write_table_workbook(output, tables);
        report_written("Extract Multiple Tables", output, outcome);
    } catch (const std::exception& error) {
        show_extraction_error(error, outcome);
    }
    return outcome;
}

} // namespace tables::extract_tables
