#include "platform/sources_read.h"

#include "platform/pdf_error.h"

#include <algorithm>

namespace platform::pdf {

namespace {

struct Watched {
    std::weak_ptr<QPDF> parser;
    std::weak_ptr<WindowedFileSource> file;
    QString description;
};

std::vector<Watched>& watched() {
    thread_local std::vector<Watched> documents;
    return documents;
}

} // namespace

void watch_source(const std::shared_ptr<QPDF>& parser,
                  const std::shared_ptr<WindowedFileSource>& file, const QString& description) {
    auto& documents = watched();
    std::erase_if(documents, [](const Watched& document) { return document.parser.expired(); });
    documents.push_back({parser, file, description});
}

SourcesRead::SourcesRead() {
    for (const Watched& document : watched())
        if (auto parser = document.parser.lock())
            sources_.push_back(
                {parser, document.file.lock(), document.description, parser->numWarnings()});
}

void SourcesRead::throw_if_changed() const {
    for (const Source& source : sources_)
        if (source.file && source.file->changed())
            throw PdfError(source.description.toStdString() +
                           " changed while it was read; nothing was written");
}

void SourcesRead::throw_if_incomplete() const {
    throw_if_changed();
    for (const Source& source : sources_) {
        if (source.parser->numWarnings() == source.warnings_before)
            continue;
        const auto warnings = source.parser->getWarnings();
        const std::string why = warnings.size() > source.warnings_before
                                    ? warnings[source.warnings_before].getMessageDetail()
                                    : std::string("damaged");
        throw PdfError("Could not read all of " + source.description.toStdString() + " (" + why +
                       "); nothing was written");
    }
}

} // namespace platform::pdf
