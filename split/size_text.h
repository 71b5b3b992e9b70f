#pragma once

#include <QString>
#include <cstdint>

namespace split {

// A file length as the Reduce PDF Size tab shows it: bytes / 1,048,576 rounded to the nearest
// tenth (halfway to even), one digit after the point, then " MB" ("15.0 MB").
QString megabytes_text(std::int64_t bytes);

// The length of the file at `path`; throws std::runtime_error when there is no such file.
std::int64_t file_length(const QString& path);

} // namespace split
