/*
 * Cuts white space off the ends of a text and turns a text into a file name part. Both work on
 * whole code points instead of UTF-16 units, so a character outside the basic plane is judged once
 * and becomes one "_" at most.
 */
#include "watermark/text_rules.h"

#include <QChar>
#include <QList>

namespace watermark {

namespace {

bool is_unicode_space(char32_t c) {
    // QChar::isSpace leaves out U+001C to U+001F, so they are added here.
    return QChar::isSpace(c) || (c >= 0x1C && c <= 0x1F);
}

bool keeps_in_file_name(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return c == '-' || c == '_';
    }
}

} // namespace

QString trim_unicode_space(const QString& text) {
    const QList<uint> code_points = text.toUcs4();
    qsizetype first = 0;
    qsizetype end = code_points.size();
    while (first < end && is_unicode_space(code_points[first]))
        ++first;
    // The bound on `first` makes a text of white space alone end as an empty range.
    while (end > first && is_unicode_space(code_points[end - 1]))
        --end;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(code_points.constData()) + first,
                             end - first);
}

QString safe_mark(const QString& text) {
    QString mark;
    // "a b/c" gives "a_b_c", and an empty text gives an empty mark.
    for (const char32_t c : text.toUcs4())
        mark += keeps_in_file_name(c) ? QString::fromUcs4(&c, 1) : QString("_");
    return mark;
}

} // namespace watermark
