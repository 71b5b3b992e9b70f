#include "platform/atomic_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

[[noreturn]] void fail(const QString& reason, const QString& path) {
    throw std::runtime_error((reason + ": " + QDir::toNativeSeparators(path)).toStdString());
}

} // namespace

void save_atomically(const QString& path, const std::function<void(QIODevice& out)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString(), path);
    write(file);
    if (!file.commit())
        fail(file.errorString(), path);
}

void save_atomically_via_path(const QString& path,
                              const std::function<void(const QString& temporary_path)>& write) {
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    if (!temporary.open())
        fail(temporary.errorString(), path);
    temporary.close();
    write(temporary.fileName());
    // QTemporaryFile creates its file private to the user; give the output the usual rights.
    QFile::setPermissions(temporary.fileName(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther);
    // rename(2) replaces an existing output in one step.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)), path);
    temporary.setAutoRemove(false);
}

} // namespace platform
