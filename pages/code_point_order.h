#pragma once

#include <QString>

namespace pages {

// Compares texts character by character by Unicode code point, case-sensitive; a text that
// begins a longer one comes first.
bool code_point_less(const QString& left, const QString& right);

} // namespace pages
