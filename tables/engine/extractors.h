#pragma once

#include "platform/page_reader_process.h"
#include "platform/progress.h"
#include "tables/engine/table.h"
#include "tables/engine/trace.h"

#include <QString>
#include <string>
#include <vector>

// The two faces of the table finder that the Extract Tables tab uses. Every failure throws
// an exception whose what() describes it in words.
namespace tables::engine {

// The first extractor: the tables of the pages a selection text names (see
// page_selection.h), each table on its own, in page order; an empty list when none is found.
// `progress` hears "Reading page 12 of 200", counted through the selection.
// `languages`: for recognising the text of scanned pages, as "deu+eng"; empty: automatic.
// `join_pages`: a table continued on the next page comes as one (see continued_tables.h).
std::vector<Table> read_tables(const QString& pdf, const std::string& selection,
                               const platform::Progress& progress = {},
                               const QString& languages = "eng", bool join_pages = false);

// The tables read_tables finds; without any table it fails as convert_to_csv does.
std::vector<Table> read_found_tables(const QString& pdf, const std::string& selection,
                                     const platform::Progress& progress = {},
                                     const QString& languages = "eng", bool join_pages = false);

// One page as the finder read it: what each pass did, and the tables that came out.
struct PageTrace {
    int page; // counted from 1
    Trace trace;
    std::vector<Table> tables;
};

// The selected pages (as read_tables selects them) with the finder's passes on each.
std::vector<PageTrace> trace_tables(const QString& pdf, const std::string& selection,
                                    const platform::Progress& progress = {},
                                    const QString& languages = "eng");

// The first extractor's conversion: the tables of the selected pages written as CSV to
// `output` (replaced atomically). Without any table it fails ("no tables found on page 3")
// and writes nothing.
void convert_to_csv(const QString& pdf, const QString& output, const std::string& selection,
                    const platform::Progress& progress = {}, const QString& languages = "eng",
                    bool join_pages = false);

// The second extractor: a document open for reading the tables of one page at a time.
class PdfTables {
  public:
    explicit PdfTables(const QString& pdf, const QString& languages = "eng");
    int page_count() const { return document_.page_count(); }
    // `index` counted from 0; an empty list when the page has no table.
    std::vector<Table> page_tables(int index) const;
    // The tables of the pages `indices` (counted from 0) in that order, the pages read ahead
    // while the tables of the last are found; `progress` hears "Reading page 3 of 12". With
    // `join_pages`, a table continued on the next page comes as one.
    std::vector<Table> tables_of(const std::vector<int>& indices,
                                 const platform::Progress& progress, bool join_pages = false) const;
    // The same pages, each with the finder's passes on it.
    std::vector<PageTrace> traced(const std::vector<int>& indices,
                                  const platform::Progress& progress) const;

  private:
    platform::page_reader::Document document_;
};

} // namespace tables::engine
