#pragma once

#include "platform/windowed_file_source.h"

#include <QString>
#include <memory>
#include <qpdf/QPDF.hh>
#include <vector>

namespace platform::pdf {

// Documents read their files as they go, while a job writes its output. A writer makes sure that
// what it read still belongs together before the output takes its name: no source file changed
// (cut short, rewritten, lengthened) and no parser met damage while it wrote, for damage found
// then means something is missing from the output. Damage found when a file is opened is
// repaired there, as before, and accepted.

// Called for every document parsed: it is watched for as long as it lives, by the writers of
// this thread (a job opens and writes its documents on one thread). `file` may be empty.
void watch_source(const std::shared_ptr<QPDF>& parser,
                  const std::shared_ptr<WindowedFileSource>& file, const QString& description);

// The documents of this thread, taken when a write starts.
class SourcesRead {
  public:
    SourcesRead();

    // Throws PdfError when a source file changed: "PATH changed while it was read; nothing was
    // written".
    void throw_if_changed() const;
    // The same, and throws PdfError when a parser warned since the write started: "Could not
    // read all of PATH (why); nothing was written".
    void throw_if_incomplete() const;

  private:
    struct Source {
        std::shared_ptr<QPDF> parser;
        std::shared_ptr<WindowedFileSource> file;
        QString description;
        size_t warnings_before;
    };
    std::vector<Source> sources_;
};

} // namespace platform::pdf
