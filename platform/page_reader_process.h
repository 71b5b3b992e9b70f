#pragma once

#include "platform/page_content.h"
#include "platform/progress.h"

#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// Page content for the table finder, read by the page reader program (reader/serve.h) in a child
// process with a time limit for each request and a limit on its address space. A child that
// overruns either is ended, and the request fails with a description in words.
namespace platform::page_reader {

struct Limits {
    std::chrono::milliseconds time = std::chrono::seconds(20); // per page, and for the opening
    // Per page whose text is recognised from its picture, from the moment the reader says so.
    std::chrono::milliseconds recognition = std::chrono::seconds(90);
    std::size_t memory = std::size_t{2} << 30; // bytes beyond the child's start
};

// How the pages of a document are read.
struct Options {
    Limits limits;
    // Languages for recognising the text of scanned pages, as "deu+eng"; empty: chosen by the
    // reader from the languages installed and the system's language.
    QString languages = "eng";
};

// A PDF opened by its own child process, read one page at a time. The same faces as
// reader::PageDocument.
class Document {
  public:
    // Throws std::runtime_error with a description in words (missing, damaged, needs a
    // password, or "the document could not be opened in time").
    static Document open(const QString& path, Options options = {});
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    int page_count() const;
    // `index` counted from 0; throws std::out_of_range outside the document, and
    // std::runtime_error for a page that cannot be read ("the page could not be read in time",
    // "the page could not be read within the memory limit"). After a limit is overrun every
    // page fails so.
    page_content::Page page(int index) const;
    // The pages `indices` (counted from 0) in that order, asked for in one request: the reader
    // works on the next page while `take` handles this one. `progress` hears "Reading page 3
    // of 12" before each page and "Recognising text on page 3 of 12" when the reader reads a
    // page's text from its picture; a stop asked through it ends the child at once. Fails as
    // page() does; a read left early ends the child, and every later page fails.
    void read_pages(const std::vector<int>& indices, const Progress& progress,
                    const std::function<void(page_content::Page)>& take) const;

  private:
    struct Child;
    explicit Document(std::unique_ptr<Child> child);
    std::unique_ptr<Child> child_;
};

} // namespace platform::page_reader
