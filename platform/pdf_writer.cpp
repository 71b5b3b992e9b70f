/*
 * Turns a document into a PDF file through qpdf. The public writers differ in the options they set
 * and in where the bytes go, to a path or into a batch; they meet in write_with, which runs a
 * QPDFWriter inside the callback given to the save. Bytes flow from that writer through
 * DevicePipeline to the save's device, and qpdf's own failures are rethrown as PdfError after the
 * sources were asked whether they changed.
 */
#include "platform/pdf_writer.h"

#include "platform/atomic_save.h"
#include "platform/pdf_error.h"
#include "platform/pdf_password.h"
#include "platform/sources_read.h"

#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

namespace platform::pdf {

namespace {

// Feeds the writer's bytes into the atomic save file. It never throws: qpdf finishes its
// pipelines from destructors, where a second exception ends the program. The save file keeps
// the first failure and reports it once the writer has returned.
class DevicePipeline : public Pipeline {
  public:
    explicit DevicePipeline(QIODevice& device)
        : Pipeline("output file", nullptr), device_(device) {}

    void write(unsigned char const* data, size_t length) override {
        device_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(length));
    }
    void finish() override {}

  private:
    QIODevice& device_;
};

// Draws 32 hex digits from the system's generator at 4 bits each, 128 bits in all. The 32 bytes
// stay under the 127 that count, so none is cut off.
std::string random_owner_password() {
    std::string password;
    auto* random = QRandomGenerator::system();
    for (int i = 0; i < 32; ++i)
        password += "0123456789abcdef"[random->bounded(16)];
    return password;
}

// The reporter keeps a reference to `progress`, which must outlive the writer, but its own copy of
// the text. A stop makes report() throw Cancelled, here at 0 percent or later from inside write().
void report_writing(QPDFWriter& writer, const QString& path, const Progress& progress) {
    const QString text = "Writing " + QFileInfo(path).fileName();
    progress.report(text, 0, 100);
    writer.registerProgressReporter(std::make_shared<QPDFWriter::FunctionProgressReporter>(
        [&progress, text](int percent) { progress.report(text, percent, 100); }));
}

using Bytes = std::function<void(QIODevice&)>;
using Save = std::function<void(const QString& path, const Bytes& bytes)>;

Save saving_checked(std::function<void(ReadableFile)> check) {
    return [check = std::move(check)](const QString& path, const Bytes& bytes) {
        save_atomically(path, bytes, check);
    };
}

void write_with(Document& document, const QString& path,
                const std::function<void(QPDFWriter&)>& configure, const Progress& progress,
                const Save& save = saving_checked({})) {
    QPDF& qpdf = document.qpdf();
    save(path, [&](QIODevice& out) {
        // Taken here and let go with the write, before the written file is checked.
        const SourcesRead sources;
        // Declared before the writer so that it is destroyed after it: the writer's destructor may
        // still use the pipeline.
        DevicePipeline pipeline(out);
        try {
            QPDFWriter writer(qpdf);
            writer.setOutputPipeline(&pipeline);
            report_writing(writer, path, progress);
            // Options have to be set before write(), which produces the whole output in one call.
            configure(writer);
            writer.write();
        } catch (const PdfError&) {
            // PdfError is itself a std::exception, so it is caught first and rethrown as it is,
            // keeping a subclass such as WrongPassword. Cancelled is not one and passes both
            // handlers untouched.
            sources.throw_if_changed();
            throw;
        } catch (const std::exception& error) {
            // A source cut short makes qpdf fail in its own words; the cause is the change.
            sources.throw_if_changed();
            throw PdfError(error.what());
        }
        // Reached only when write() returned normally; outside the try, so its exception is not
        // reworded.
        sources.throw_if_incomplete();
    });
}

// The result refers to `configure` and is valid only while that lives, as it does during the
// write() calls below. Encryption is switched off first, so `configure` can still put one back, as
// keeping_protection_of does. An empty `configure` is skipped, since calling it would throw.
std::function<void(QPDFWriter&)>
unencrypted_then(const std::function<void(QPDFWriter&)>& configure) {
    return [&configure](QPDFWriter& writer) {
        writer.setPreserveEncryption(false);
        if (configure)
            configure(writer);
    };
}

} // namespace

void write(Document& document, const QString& path,
           const std::function<void(QPDFWriter&)>& configure, const Progress& progress,
           const std::function<void(ReadableFile written)>& check) {
    write_with(document, path, unencrypted_then(configure), progress, saving_checked(check));
}

void write(Document& document, SaveBatch& batch, const QString& path,
           const std::function<void(QPDFWriter&)>& configure, const Progress& progress) {
    write_with(document, path, unencrypted_then(configure), progress,
               [&batch](const QString& name, const Bytes& bytes) { batch.add(name, bytes); });
}

// The returned function refers to the QPDF of `source`, so `source` must live until the write has
// run it. Whether there is encryption to copy is asked only then.
std::function<void(QPDFWriter&)> keeping_protection_of(Document& source) {
    QPDF& protection = source.qpdf();
    return [&protection](QPDFWriter& writer) {
        if (protection.isEncrypted())
            writer.copyEncryptionParameters(protection);
    };
}

void write_encrypted(Document& document, const QString& path, const std::string& user_password,
                     const Progress& progress) {
    // Both strings are named locals because the lambda below passes their c_str() pointers to the
    // writer while write_with runs.
    const std::string owner_password = random_owner_password();
    const std::string counted = protection_password(user_password);
    QPDF& source = document.qpdf();
    // The best printing allowed wins: a document that permits low resolution only gets
    // qpdf_r3p_low, one that permits neither gets qpdf_r3p_none.
    const qpdf_r3_print_e printing = source.allowPrintHighRes()  ? qpdf_r3p_full
                                     : source.allowPrintLowRes() ? qpdf_r3p_low
                                                                 : qpdf_r3p_none;
    write_with(
        document, path,
        [&](QPDFWriter& writer) {
            // Permissions are read from the document itself, so an owner's limits carry over under
            // the new passwords. The final `true` encrypts the metadata too.
            writer.setR6EncryptionParameters(
                counted.c_str(), owner_password.c_str(), source.allowAccessibility(),
                source.allowExtractAll(), source.allowModifyAssembly(),
                source.allowModifyAnnotation(), source.allowModifyForm(), source.allowModifyOther(),
                printing, true);
        },
        progress);
}

} // namespace platform::pdf
