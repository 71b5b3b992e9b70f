#include "split/reduction.h"

#include "platform/pdf_error.h"
#include "platform/pdf_writer.h"

#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>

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

} // namespace

void compress_page_contents(platform::pdf::Document& document, const platform::Progress& progress) {
    std::set<QPDFObjGen> done; // content streams shared between pages are decoded once
    try {
        const auto pages = document.pages();
        const auto total = static_cast<qint64>(pages.size());
        for (qint64 number = 1; number <= total; ++number) {
            progress.report("Compressing page " + platform::counted(number) + " of " +
                                platform::counted(total),
                            number - 1, total);
            auto page = pages[static_cast<std::size_t>(number - 1)];
            for (auto& stream : page.getPageContents()) {
                if (!done.insert(stream.getObjGen()).second)
                    continue;
                const auto data = stream.getStreamData(qpdf_dl_generalized);
                stream.replaceStreamData(data, QPDFObjectHandle::newNull(),
                                         QPDFObjectHandle::newNull());
            }
        }
    } catch (const platform::pdf::PdfError&) {
        throw;
    } catch (const std::exception& error) {
        throw platform::pdf::PdfError(error.what());
    }
}

void write_reduced(platform::pdf::Document& document, const QString& path,
                   const platform::Progress& progress) {
    const BestCompression level;
    platform::pdf::write(
        document, path,
        [](QPDFWriter& writer) {
            writer.setPreserveEncryption(true);
            writer.setCompressStreams(true);
            writer.setRecompressFlate(true);
            writer.setObjectStreamMode(qpdf_o_generate);
        },
        progress);
}

} // namespace split
