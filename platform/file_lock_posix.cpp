/*
 * Holds a flock lock through an open descriptor that the object owns and closes.
 */
#include "platform/file_lock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<FileLock> FileLock::open(const QString& path) {
    // flock needs no write access, and O_CLOEXEC keeps the descriptor, and the lock with it, out
    // of programs started by exec.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    return FileLock(descriptor);
}

FileLock::~FileLock() {
    // A moved-from object holds -1 and has nothing to close.
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

FileLock::Attempt FileLock::try_lock() {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return Attempt::locked;
    return errno == EWOULDBLOCK ? Attempt::held : Attempt::unavailable;
}

bool FileLock::still_at(const QString& path) const {
    struct stat held {
    }, named{};
    // Device and inode together identify a file.
    return ::fstat(descriptor_, &held) == 0 &&
           ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace platform
