#include "pages/rewrite_lock.h"

#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pages {

namespace {

constexpr auto retry_interval = std::chrono::milliseconds(50);

// A rewrite puts a new file in the old one's place: a lock taken on the old one while it was
// being replaced guards nothing any more.
bool still_at(int descriptor, const QByteArray& path) {
    struct stat held {
    }, named{};
    return fstat(descriptor, &held) == 0 && stat(path.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

RewriteLock::RewriteLock(const QString& path, const platform::Progress& progress) {
    const QByteArray name = QFile::encodeName(path);
    const QString waiting =
        "Waiting for another replace of " + QFileInfo(path).fileName() + " to end";
    for (;;) {
        const int descriptor = open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        int locked;
        while ((locked = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EWOULDBLOCK) {
            try {
                progress.report(waiting, 0, 0);
            } catch (...) {
                close(descriptor);
                throw;
            }
            std::this_thread::sleep_for(retry_interval);
        }
        if (locked == 0 && still_at(descriptor, name)) {
            descriptor_ = descriptor;
            return;
        }
        close(descriptor);
        if (locked != 0) // a file system without locks: nothing to wait for
            return;
    }
}

RewriteLock::~RewriteLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace pages
