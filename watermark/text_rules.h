#pragma once

#include <QString>

namespace watermark {

// `text` without white space at either end, white space in the Unicode sense (spaces, tabs,
// line breaks, the no-break space, the information separators and the like).
QString trim_unicode_space(const QString& text);

// The text fit for a file name: every character other than a letter, a character with a
// numeric value, "-" or "_" becomes "_". Nothing is merged, trimmed or shortened.
QString safe_mark(const QString& text);

} // namespace watermark
