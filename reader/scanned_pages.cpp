#include "reader/scanned_pages.h"

#include "reader/scanned_page.h"
#include "reader/text_recognition.h"

#include <leptonica/allheaders.h>

namespace {

class Recognised final : public reader::ScannedPages {
  public:
    explicit Recognised(const QString& languages) : recognition_(languages) {}
    void read(PDFDoc& document, int number, std::chrono::steady_clock::time_point deadline,
              platform::page_content::Page& page) override {
        reader::read_scanned_page(document, number, recognition_, deadline, page);
    }

  private:
    reader::TextRecognition recognition_;
};

} // namespace

extern "C" reader::ScannedPages* glorvane_scanned_pages(const QString* languages) {
    // Leptonica's own messages would land on the caller's standard error; its failures reach us
    // as results.
    setMsgSeverity(L_SEVERITY_NONE);
    return new Recognised(*languages);
}
