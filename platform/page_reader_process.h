#pragma once

#include "platform/page_content.h"

#include <QString>
#include <chrono>
#include <cstddef>
#include <memory>

// Page content for the table finder, read by the page reader program (reader/serve.h) in a child
// process with a time limit for each request and a limit on its address space. A child that
// overruns either is ended, and the request fails with a description in words.
namespace platform::page_reader {

struct Limits {
    std::chrono::milliseconds time = std::chrono::seconds(20); // per page, and for the opening
    std::size_t memory = std::size_t{2} << 30;                 // bytes beyond the child's start
};

// A PDF opened by its own child process, read one page at a time. The same faces as
// reader::PageDocument.
class Document {
  public:
    // Throws std::runtime_error with a description in words (missing, damaged, needs a
    // password, or "the document could not be opened in time").
    static Document open(const QString& path, Limits limits = {});
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    int page_count() const;
    // `index` counted from 0; throws std::out_of_range outside the document, and
    // std::runtime_error for a page that cannot be read ("the page could not be read in time",
    // "the page could not be read within the memory limit"). After a limit is overrun every
    // page fails so.
    page_content::Page page(int index) const;

  private:
    struct Child;
    explicit Document(std::unique_ptr<Child> child);
    std::unique_ptr<Child> child_;
};

} // namespace platform::page_reader
