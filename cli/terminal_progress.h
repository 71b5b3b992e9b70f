#pragma once

#include "platform/progress.h"

namespace cli {

// Progress of a job on one line of standard error, rewritten in place, when standard error is a
// terminal; silent otherwise, so scripts and logs see only the outcome. The line is cleared when
// the job ends, and by a report with an empty text, after which the command's data or failure
// starts on a clean line.
class TerminalProgress {
  public:
    TerminalProgress();
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    const platform::Progress& progress() const { return progress_; }

  private:
    bool shown_ = false;
    platform::Progress progress_;
};

} // namespace cli
