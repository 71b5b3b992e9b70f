#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace app {

// The whole-number conversion of typed page numbers: Unicode white space at both ends is
// ignored; then an optional sign and decimal digits of any script, with single underscores
// allowed between digits. Anything else (empty, blank, "2.0", "0x10") gives nothing.
// Values beyond 64 bits saturate, so comparisons with page counts stay right.
std::optional<std::int64_t> to_whole_number(const QString& text);

// The same, throwing std::invalid_argument with a readable description on failure.
std::int64_t whole_number(const QString& text);

} // namespace app
