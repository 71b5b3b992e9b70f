#include "pages/rewrite_lock.h"

#include <QFileInfo>
#include <chrono>
#include <thread>

namespace pages {

namespace {

constexpr auto retry_interval = std::chrono::milliseconds(50);

} // namespace

RewriteLock::RewriteLock(const QString& path, const platform::Progress& progress) {
    using Attempt = platform::FileLock::Attempt;
    const QString waiting =
        "Waiting for another replace of " + QFileInfo(path).fileName() + " to end";
    for (;;) {
        auto file = platform::FileLock::open(path);
        if (!file)
            return;
        Attempt attempt;
        while ((attempt = file->try_lock()) == Attempt::held) {
            progress.report(waiting, 0, 0);
            std::this_thread::sleep_for(retry_interval);
        }
        // A rewrite puts a new file in the old one's place: a lock taken on the old one while
        // it was being replaced guards nothing any more.
        if (attempt == Attempt::locked && file->still_at(path)) {
            held_.emplace(std::move(*file));
            return;
        }
        if (attempt == Attempt::unavailable) // a file system without locks: nothing to wait for
            return;
    }
}

} // namespace pages
