#include "split/size_text.h"

#include "split/split_plan.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace split {

QString megabytes_text(std::int64_t bytes) {
    // Exact on integers; a size exactly halfway (262,144 bytes is 0.25) goes to the even tenth.
    const std::int64_t tenths = round_half_even_quotient(bytes * 10, 1048576);
    return QString::number(tenths / 10) + "." + QString::number(tenths % 10) + " MB";
}

std::int64_t file_length(const QString& path) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        throw std::runtime_error("No such file: " + QDir::toNativeSeparators(path).toStdString());
    return file.size();
}

} // namespace split
