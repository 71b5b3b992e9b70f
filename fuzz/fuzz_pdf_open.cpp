// Opening a PDF by path, as every job does, and walking its pages.
#include "fuzz/input_file.h"
#include "platform/pdf_document.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::input_file("in.pdf", data, size);
    try {
        auto document = platform::pdf::Document::open(path);
        if (document.page_count() > 0)
            document.pages();
    } catch (const std::exception&) {
    }
    return 0;
}
