#include "platform/readable_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void fail(int error_number) {
    throw std::system_error(error_number, std::generic_category());
}

} // namespace

ReadableFile ReadableFile::open(const QString& path) {
    // Without blocking: opening a pipe with no writer would wait for one forever. Reads of a
    // regular file never block, so the flag changes nothing for the files that are kept.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        fail(errno);
    ReadableFile file(descriptor);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        fail(errno);
    if (S_ISDIR(status.st_mode))
        fail(EISDIR);
    if (!S_ISREG(status.st_mode))
        fail(EINVAL);
    return file;
}

ReadableFile::~ReadableFile() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

ReadableFile ReadableFile::reopened() const {
    // Through the process's own link to the open file: the path may name another file by now.
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
    const int descriptor = ::open(self.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        fail(errno);
    return ReadableFile(descriptor);
}

std::size_t ReadableFile::read_some_at(std::int64_t offset, char* buffer,
                                       std::size_t length) const {
    for (;;) {
        const ssize_t count = ::pread(descriptor_, buffer, length, static_cast<off_t>(offset));
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            fail(errno);
    }
}

FileStamp ReadableFile::stamp() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        fail(errno);
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
            status.st_mtim.tv_nsec};
}

} // namespace platform
