#pragma once

#include <csignal>
#include <sys/resource.h>

namespace fixtures {

// Makes every write past `bytes` into any file fail with EFBIG, as a nearly full disk makes
// them fail with ENOSPC, for as long as it lives. Works for the superuser too, unlike a
// read-only folder.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*previous_handler_)(int) = nullptr;
};

} // namespace fixtures
