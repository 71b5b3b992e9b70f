#include "platform/sources_read.h"

#include "platform/pdf_error.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace platform::pdf {

namespace {

struct Watched {
    std::uint64_t thread;
    std::weak_ptr<QPDF> parser;
    std::weak_ptr<WindowedFileSource> file;
    QString description;
};

// One list for all threads, each entry marked with the thread that parsed it. Not a thread_local
// list: MinGW frees a thread_local's storage before its destructor runs at the thread's end, and
// every Windows job that opened a document crashed there. Serial numbers, unlike thread ids, are
// never reused, so a new thread never sees what an ended one left.
std::uint64_t this_thread() {
    static std::atomic<std::uint64_t> threads_seen{0};
    thread_local const std::uint64_t serial = ++threads_seen;
    return serial;
}

std::mutex watched_guard;
std::vector<Watched> watched;

} // namespace

void watch_source(const std::shared_ptr<QPDF>& parser,
                  const std::shared_ptr<WindowedFileSource>& file, const QString& description) {
    const std::lock_guard lock(watched_guard);
    std::erase_if(watched, [](const Watched& document) { return document.parser.expired(); });
    watched.push_back({this_thread(), parser, file, description});
}

SourcesRead::SourcesRead() {
    const std::uint64_t thread = this_thread();
    const std::lock_guard lock(watched_guard);
    for (const Watched& document : watched) {
        if (document.thread != thread)
            continue;
        if (auto parser = document.parser.lock())
            sources_.push_back(
                {parser, document.file.lock(), document.description, parser->numWarnings()});
    }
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
