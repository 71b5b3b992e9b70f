#pragma once

#include "platform/page_content.h"

#include <QString>
#include <memory>

class PDFDoc;

namespace reader {

// A PDF opened with poppler, read one page at a time.
class PageDocument {
  public:
    // Throws std::runtime_error with a description in words (missing, damaged, needs a password).
    static PageDocument open(const QString& path);
    PageDocument(PageDocument&&) noexcept;
    PageDocument& operator=(PageDocument&&) noexcept;
    ~PageDocument();

    int page_count() const;
    // `index` counted from 0; throws std::out_of_range outside the document.
    platform::page_content::Page page(int index) const;

  private:
    explicit PageDocument(std::unique_ptr<PDFDoc> document);
    std::unique_ptr<PDFDoc> document_;
};

} // namespace reader
