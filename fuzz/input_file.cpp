/*
 * Puts fuzzer input on disk, in one temporary folder shared by the whole process.
 */
#include "fuzz/input_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzz {

namespace {

const QTemporaryDir& folder() {
    // Made on the first call and removed at exit, so inputs of one name reuse one path.
    static const QTemporaryDir made(QDir("/dev/shm").exists() ? "/dev/shm/glorvane-fuzz-XXXXXX"
                                                              : QString());
    if (!made.isValid())
        std::abort();
    return made;
}

} // namespace

QString folder_path(const char* name) {
    return folder().filePath(name);
}

QString input_file(const char* name, const std::uint8_t* data, std::size_t size) {
    const QString path = folder_path(name);
    QFile file(path);
    // Truncating matters: a shorter input must not keep the former one's tail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        std::abort();
    return path;
}

} // namespace fuzz
