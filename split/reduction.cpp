#include "split/reduction.h"

#include "platform/pdf_error.h"
#include "platform/pdf_writer.h"
#include "platform/windowed_file_source.h"
#include "split/pdfa_claim.h"

#include <QFileInfo>
#include <map>
#include <memory>
#include <optional>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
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
// It has to open as written, without the repairs a reader makes to damaged files, with every
// page; damage carried over from inside the source's objects is left as it was.
// `written` is the file as written, `output` the name it is to take, by which it is described.
void check_reopens(platform::ReadableFile written, const QString& output, int page_count) {
    try {
        // Read from the file as needed, not whole: a large output would double the memory.
        auto file = std::make_shared<platform::pdf::WindowedFileSource>(std::move(written),
                                                                        output.toStdString());
        QPDF reopened;
        reopened.setSuppressWarnings(true);
        reopened.setAttemptRecovery(false);
        reopened.processInputSource(file);
        const auto found = QPDFPageDocumentHelper(reopened).getAllPages().size();
        if (found != static_cast<std::size_t>(page_count))
            throw std::runtime_error("it has " + std::to_string(found) + " pages instead of " +
                                     std::to_string(page_count));
    } catch (const std::exception& error) {
        throw platform::pdf::PdfError(
            std::string("The reduced file could not be read back, so it was not kept: ") +
            error.what());
    }
}

// Gives the writer each page content stream decoded, read from the source only while that
// stream is written: the decoded content of the whole document is never in memory at once.
class DecodedContents : public QPDFObjectHandle::StreamDataProvider {
  public:
    // Whether `stream` was new to this; its data stays reachable through a copy.
    bool take(QPDFObjectHandle stream) {
        return originals_.try_emplace(stream.getObjGen(), stream.copyStream()).second;
    }

    void provideStreamData(QPDFObjGen const& stream, Pipeline* pipeline) override {
        bool decoded = false;
        if (!originals_.at(stream).pipeStreamData(pipeline, &decoded, 0, qpdf_dl_generalized))
            throw platform::pdf::PdfError("The content of a page cannot be read (object " +
                                          stream.unparse(' ') + ")");
    }

  private:
    std::map<QPDFObjGen, QPDFObjectHandle> originals_;
};

} // namespace

void compress_page_contents(platform::pdf::Document& document, const platform::Progress& progress) {
    auto contents = std::make_shared<DecodedContents>();
    try {
        const auto pages = document.pages();
        const auto total = static_cast<qint64>(pages.size());
        for (qint64 number = 1; number <= total; ++number) {
            progress.report("Compressing page " + platform::counted(number) + " of " +
                                platform::counted(total),
                            number - 1, total);
            auto page = pages[static_cast<std::size_t>(number - 1)];
            for (auto& stream : page.getPageContents())
                if (contents->take(stream)) // content shared between pages is taken once
                    stream.replaceStreamData(contents, QPDFObjectHandle::newNull(),
                                             QPDFObjectHandle::newNull());
        }
    } catch (const platform::pdf::PdfError&) {
        throw;
    } catch (const std::exception& error) {
        throw platform::pdf::PdfError(error.what());
    }
}

void write_reduced(platform::pdf::Document document, const QString& path,
                   const platform::Progress& progress) {
    const BestCompression level;
    const int page_count = document.page_count();
    // A PDF/A file keeps its version and the object layout its part allows: PDF/A-1 has
    // no object streams, and making them would raise the version.
    const qpdf_object_stream_e object_streams =
        pdfa_part(document.qpdf()) != 0 ? qpdf_o_preserve : qpdf_o_generate;
    const QString name = QFileInfo(path).fileName();
    std::optional<platform::pdf::Document> source(std::move(document));
    platform::pdf::write(
        *source, path,
        [&](QPDFWriter& writer) {
            writer.setPreserveEncryption(true);
            writer.setCompressStreams(true);
            writer.setRecompressFlate(true);
            writer.setObjectStreamMode(object_streams);
        },
        progress.reporting_as("Writing " + name),
        [&](platform::ReadableFile written) {
            // The source's objects go before the written file is read back: never both in memory.
            source.reset();
            progress.report("Checking " + name, 0, 0);
            check_reopens(std::move(written), path, page_count);
        });
}

} // namespace split
