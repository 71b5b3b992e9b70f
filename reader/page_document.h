#pragma once

#include "platform/page_content.h"

#include <QString>
#include <functional>
#include <memory>

class PDFDoc;

namespace reader {

class ScannedPages;

// A PDF opened with poppler, read one page at a time; the text of a scanned page is recognised
// from its picture.
class PageDocument {
  public:
    // Throws std::runtime_error with a description in words (missing, damaged, needs a password).
    // `languages`: for recognising scanned pages' text, as "deu+eng"; empty: automatic.
    static PageDocument open(const QString& path, const QString& languages = "eng");
    PageDocument(PageDocument&&) noexcept;
    PageDocument& operator=(PageDocument&&) noexcept;
    ~PageDocument();

    int page_count() const;
    // `index` counted from 0; throws std::out_of_range outside the document. `on_recognising`
    // is called before a scanned page's text is recognised.
    platform::page_content::Page page(int index,
                                      const std::function<void()>& on_recognising = {}) const;

  private:
    PageDocument(std::unique_ptr<PDFDoc> document, QString languages);
    std::unique_ptr<PDFDoc> document_;
    QString languages_;
    mutable std::unique_ptr<ScannedPages> scanned_; // made at the first scanned page
};

} // namespace reader
