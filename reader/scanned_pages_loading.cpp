/*
 * Fetches the library's entry by name, calls it and hands the reader it makes to the caller as
 * owner.
 */
#include "reader/reader_system.h"
#include "reader/scanned_pages.h"

namespace reader {

std::unique_ptr<ScannedPages> load_scanned_pages(const QString& languages) {
    using Make = ScannedPages* (*)(const QString*);
    // The cast is unchecked: Make must match the entry's declaration.
    const auto make = reinterpret_cast<Make>(
        os::library_function(GLORVANE_SCANNED_PAGES_LIBRARY, "glorvane_scanned_pages"));
    return std::unique_ptr<ScannedPages>(make(&languages));
}

} // namespace reader
