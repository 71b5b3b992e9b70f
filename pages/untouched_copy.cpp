/*
 * Keeps the old base file reachable under a second name, or copies its bytes where that is
 * refused. If the object ends while both names share one file, the destructor separates them.
 */
#include "pages/untouched_copy.h"

#include "platform/atomic_save.h"

#include <QFile>
#include <QIODevice>
#include <stdexcept>

namespace pages {

namespace {

[[noreturn]] void fail(const QFileDevice& file, const QString& path) {
    throw std::runtime_error(file.errorString().toStdString() + ": " + path.toStdString());
}

void copy_bytes(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        fail(source, from);
    const QByteArray bytes = source.readAll();
    // readAll returns whatever it got, so without this check a partial read would be saved as a
    // full copy.
    if (source.error() != QFileDevice::NoError)
        fail(source, from);
    platform::save_atomically(to, [&](QIODevice& out) {
        if (out.write(bytes) != bytes.size())
            throw std::runtime_error("Cannot write the copy: " + out.errorString().toStdString());
    });
}

} // namespace

UntouchedCopy::UntouchedCopy(const QString& base, const QString& path)
    : path_(path), shares_base_(platform::save_as_second_name(base, path)) {
    if (!shares_base_)
        copy_bytes(base, path);
}

UntouchedCopy::~UntouchedCopy() {
    if (!shares_base_)
        return;
    try {
        // Saving renames a new file over the path, which leaves the base's own file alone.
        copy_bytes(path_, path_);
    } catch (const std::exception&) {
        // Still a second name of the untouched base: it holds the right pages all the same.
    }
}

} // namespace pages
