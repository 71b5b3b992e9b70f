#pragma once

#include "platform/file_lock.h"
#include "platform/progress.h"

#include <QString>
#include <optional>

namespace pages {

// An advisory lock (platform::FileLock) on a file that is rewritten in place, held for as long as
// this lives: a second rewrite of the same file, from this program or another run of it, waits
// until the first has put its result in place, and then reads that result, so no edit is lost.
// The wait reports itself and stops when asked. A file that cannot be opened is not locked:
// the rewrite then fails at its own opening.
class RewriteLock {
  public:
    RewriteLock(const QString& path, const platform::Progress& progress);

  private:
    std::optional<platform::FileLock> held_;
};

} // namespace pages
