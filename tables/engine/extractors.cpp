#include "tables/engine/extractors.h"

#include "platform/atomic_save.h"
#include "tables/engine/csv.h"
#include "tables/engine/page_selection.h"
#include "tables/engine/page_tables.h"

#include <QIODevice>
#include <stdexcept>

namespace tables::engine {

namespace {

std::vector<Table> tables_of_pages(const PdfTables& document, const std::vector<int>& pages,
                                   const platform::Progress& progress) {
    std::vector<Table> tables;
    const auto total = static_cast<qint64>(pages.size());
    for (qint64 done = 0; done < total; ++done) {
        progress.report("Reading page " + platform::counted(done + 1) + " of " +
                            platform::counted(total),
                        done, total);
        for (Table& table : document.page_tables(pages[static_cast<std::size_t>(done)] - 1))
            tables.push_back(std::move(table));
    }
    return tables;
}

} // namespace

PdfTables::PdfTables(const QString& pdf) : document_(platform::page_reader::Document::open(pdf)) {}

std::vector<Table> PdfTables::page_tables(int index) const {
    return engine::page_tables(document_.page(index));
}

std::vector<Table> read_tables(const QString& pdf, const std::string& selection,
                               const platform::Progress& progress) {
    const PdfTables document(pdf);
    return tables_of_pages(document, selected_pages(selection, document.page_count()), progress);
}

std::vector<Table> read_found_tables(const QString& pdf, const std::string& selection,
                                     const platform::Progress& progress) {
    const PdfTables document(pdf);
    const std::vector<int> pages = selected_pages(selection, document.page_count());
    std::vector<Table> tables = tables_of_pages(document, pages, progress);
    if (tables.empty())
        throw std::runtime_error(no_tables_found(pages));
    return tables;
}

void convert_to_csv(const QString& pdf, const QString& output, const std::string& selection,
                    const platform::Progress& progress) {
    const std::string csv = to_csv(read_found_tables(pdf, selection, progress));
    platform::save_atomically(output, [&](QIODevice& out) {
        if (out.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()))
            throw std::runtime_error("cannot write " + output.toStdString());
    });
}

} // namespace tables::engine
