/*
 * Opens a PDF, turns a selection text into pages, runs the table finder on each page and hands the
 * results back as tables, traces or a CSV file. The free functions build a PdfTables for one call
 * and go through its tables_of or traced; convert_to_csv builds on read_found_tables, which adds
 * the failure on an empty result. Selections count pages from 1 and PdfTables counts from 0, so
 * each crossing between them shifts by one.
 */
#include "tables/engine/extractors.h"

#include "platform/atomic_save.h"
#include "platform/heap.h"
#include "tables/engine/continued_tables.h"
#include "tables/engine/csv.h"
#include "tables/engine/page_selection.h"
#include "tables/engine/page_tables.h"

#include <QIODevice>
#include <iterator>
#include <stdexcept>

namespace tables::engine {

namespace {

std::vector<Table> tables_of_pages(const PdfTables& document, const std::vector<int>& pages,
                                   const platform::Progress& progress, bool join_pages) {
    std::vector<int> indices;
    for (int page : pages)
        indices.push_back(page - 1);
    return document.tables_of(indices, progress, join_pages);
}

} // namespace

PdfTables::PdfTables(const QString& pdf, const QString& languages)
    : document_(
          platform::page_reader::Document::open(pdf, {.limits = {}, .languages = languages})) {
    platform::keep_freed_memory();
}

std::vector<Table> PdfTables::page_tables(int index) const {
    // engine:: is needed: inside the class the bare name finds this member, which takes an index
    // and hides the free function that takes a page.
    return engine::page_tables(document_.page(index));
}

std::vector<Table> PdfTables::tables_of(const std::vector<int>& indices,
                                        const platform::Progress& progress, bool join_pages) const {
    // Gets an entry even for a page without tables, so that by_page[i] belongs to indices[i];
    // joined_over_pages relies on that pairing.
    std::vector<std::vector<Table>> by_page;
    document_.read_pages(indices, progress, [&](const platform::page_content::Page& page) {
        by_page.push_back(engine::page_tables(page));
    });
    if (join_pages) {
        std::vector<int> pages;
        for (int index : indices)
            pages.push_back(index + 1);
        return joined_over_pages(pages, by_page);
    }
    std::vector<Table> tables;
    for (std::vector<Table>& page : by_page)
        std::move(page.begin(), page.end(), std::back_inserter(tables));
    return tables;
}

std::vector<PageTrace> PdfTables::traced(const std::vector<int>& indices,
                                         const platform::Progress& progress) const {
    std::vector<PageTrace> pages;
    document_.read_pages(indices, progress, [&](const platform::page_content::Page& page) {
        // The number of results so far is the position in indices of the page now delivered, so
        // the callbacks have to come in the order of indices: with indices 4 and 7, the second
        // call finds size 1 and records page 8.
        PageTrace traced{indices[pages.size()] + 1, {}, {}};
        traced.tables = engine::page_tables(page, {}, &traced.trace);
        pages.push_back(std::move(traced));
    });
    return pages;
}

std::vector<PageTrace> trace_tables(const QString& pdf, const std::string& selection,
                                    const platform::Progress& progress, const QString& languages) {
    const PdfTables document(pdf, languages);
    std::vector<int> indices;
    for (int page : selected_pages(selection, document.page_count()))
        indices.push_back(page - 1);
    return document.traced(indices, progress);
}

std::vector<Table> read_tables(const QString& pdf, const std::string& selection,
                               const platform::Progress& progress, const QString& languages,
                               bool join_pages) {
    const PdfTables document(pdf, languages);
    return tables_of_pages(document, selected_pages(selection, document.page_count()), progress,
                           join_pages);
}

std::vector<Table> read_found_tables(const QString& pdf, const std::string& selection,
                                     const platform::Progress& progress, const QString& languages,
                                     bool join_pages) {
    const PdfTables document(pdf, languages);
    // Kept in a variable because the failure text names the pages searched.
    const std::vector<int> pages = selected_pages(selection, document.page_count());
    std::vector<Table> tables = tables_of_pages(document, pages, progress, join_pages);
    if (tables.empty())
        throw std::runtime_error(no_tables_found(pages));
    return tables;
}

void convert_to_csv(const QString& pdf, const QString& output, const std::string& selection,
                    const platform::Progress& progress, const QString& languages, bool join_pages) {
    // The whole text is built before saving starts, so a selection without tables throws before
    // output is touched.
    const std::string csv =
        to_csv(read_found_tables(pdf, selection, progress, languages, join_pages));
    platform::save_atomically(output, [&](QIODevice& out) {
        // A short count is a failure too, not only an error result; the throw keeps the callback
        // from returning as if the text were complete.
        if (out.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()))
            throw std::runtime_error("cannot write " + output.toStdString());
    });
}

} // namespace tables::engine
