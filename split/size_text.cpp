#include "split/size_text.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace split {

QString megabytes_text(std::int64_t bytes) {
    constexpr std::int64_t megabyte = 1048576;
    // bytes * 10 / 2^20 never lies exactly halfway between two tenths, so rounding half up
    // on integers gives the nearest tenth.
    const std::int64_t tenths = (bytes * 10 + megabyte / 2) / megabyte;
    return QString::number(tenths / 10) + "." + QString::number(tenths % 10) + " MB";
}

std::int64_t file_length(const QString& path) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        throw std::runtime_error("No such file: " + QDir::toNativeSeparators(path).toStdString());
    return file.size();
}

} // namespace split
