#pragma once

#include "platform/page_content.h"

#include <QString>
#include <chrono>
#include <memory>

class PDFDoc;

// Reading scanned pages lives in a library of its own, loaded at the first scanned page: the
// text recogniser and its libraries are most of what the reader program would load at every
// start, and most documents have no scanned page.
namespace reader {

class ScannedPages {
  public:
    virtual ~ScannedPages() = default;
    // The words and grid lines of the scanned page `number` (counted from 1), as
    // read_scanned_page reads them.
    virtual void read(PDFDoc& document, int number, std::chrono::steady_clock::time_point deadline,
                      platform::page_content::Page& page) = 0;
};

// Loads the library (once) and makes a reader of scanned pages recognising text in `languages`
// (as "deu+eng"; empty: automatic). Throws std::runtime_error when the library cannot be loaded.
std::unique_ptr<ScannedPages> load_scanned_pages(const QString& languages);

} // namespace reader

// The library's one entry, found by its name when the library is loaded.
extern "C" reader::ScannedPages* glorvane_scanned_pages(const QString* languages);
