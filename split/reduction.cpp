#include "split/reduction.h"

#include "platform/atomic_save.h"
#include "platform/pdf_error.h"
#include "platform/pdf_writer.h"

#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>
#include <string>

namespace split {

namespace {

constexpr int best_compression = 9;
constexpr int default_compression = -1; // zlib's Z_DEFAULT_COMPRESSION

// The Flate level is global to the library; other writes keep the default.
class BestCompression {
  public:
    BestCompression() { Pl_Flate::setCompressionLevel(best_compression); }
    ~BestCompression() { Pl_Flate::setCompressionLevel(default_compression); }
    BestCompression(const BestCompression&) = delete;
    BestCompression& operator=(const BestCompression&) = delete;
};

// A damaged source can lead the writer to a file that no reader opens (a trailer without /Size
// gives an unusable cross-reference stream): such a file must never take the output's place.
void check_reopens(const QString& path, int page_count) {
    try {
        auto reopened = platform::pdf::Document::open(path);
        if (reopened.page_count() != page_count || reopened.qpdf().anyWarnings())
            throw platform::pdf::PdfError("it is damaged");
    } catch (const std::exception& error) {
        throw platform::pdf::PdfError(
            std::string("The reduced file could not be read back, so it was not kept: ") +
            error.what());
    }
}

} // namespace

void compress_page_contents(platform::pdf::Document& document) {
    std::set<QPDFObjGen> done; // content streams shared between pages are decoded once
    try {
        for (auto& page : document.pages())
            for (auto& stream : page.getPageContents()) {
                if (!done.insert(stream.getObjGen()).second)
                    continue;
                const auto data = stream.getStreamData(qpdf_dl_generalized);
                stream.replaceStreamData(data, QPDFObjectHandle::newNull(),
                                         QPDFObjectHandle::newNull());
            }
    } catch (const platform::pdf::PdfError&) {
        throw;
    } catch (const std::exception& error) {
        throw platform::pdf::PdfError(error.what());
    }
}

void write_reduced(platform::pdf::Document& document, const QString& path) {
    const BestCompression level;
    const int page_count = document.page_count();
    platform::save_atomically_via_path(path, [&](const QString& written) {
        platform::pdf::write(document, written, [](QPDFWriter& writer) {
            writer.setPreserveEncryption(true);
            writer.setCompressStreams(true);
            writer.setRecompressFlate(true);
            writer.setObjectStreamMode(qpdf_o_generate);
        });
        check_reopens(written, page_count);
    });
}

} // namespace split
