/*
 * Reads typed text as a signed 64-bit number in one pass over its code points: trim, take a sign,
 * then gather digits into an unsigned magnitude that is clamped to the signed range last. The
 * throwing variant wraps the optional one, so both accept the same text.
 */
#include "app_core/whole_number.h"

#include <QChar>
#include <QList>
#include <limits>
#include <stdexcept>

namespace app {

namespace {

int decimal_digit_value(char32_t code_point) {
    // Characters such as superscript two also have a digit value, so the category is checked first
    // to keep them out.
    if (QChar::category(code_point) != QChar::Number_DecimalDigit)
        return -1;
    return QChar::digitValue(code_point);
}

} // namespace

std::optional<std::int64_t> to_whole_number(const QString& text) {
    // Whole code points, because digits outside the basic plane take two QChars.
    const QList<uint> code_points = text.toUcs4();
    qsizetype first = 0;
    qsizetype end = code_points.size();
    while (first < end && QChar::isSpace(code_points[first]))
        ++first;
    while (end > first && QChar::isSpace(code_points[end - 1]))
        --end;

    bool negative = false;
    if (first < end && (code_points[first] == '+' || code_points[first] == '-')) {
        negative = code_points[first] == '-';
        ++first;
    }
    if (first == end)
        return std::nullopt;

    constexpr auto limit = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t magnitude = 0;
    bool previous_was_digit = false;
    for (qsizetype i = first; i < end; ++i) {
        if (code_points[i] == '_') {
            // "1_000" passes, while "_1", "1__0" and "1_" are refused.
            if (!previous_was_digit || i + 1 == end)
                return std::nullopt;
            previous_was_digit = false;
            continue;
        }
        const int digit = decimal_digit_value(code_points[i]);
        if (digit < 0)
            return std::nullopt;
        // Tests before multiplying, so the product cannot wrap. Once at the limit it stays there,
        // yet the loop goes on, so a bad character later still refuses the text.
        magnitude = magnitude > (limit - static_cast<std::uint64_t>(digit)) / 10
                        ? limit
                        : magnitude * 10 + static_cast<std::uint64_t>(digit);
        previous_was_digit = true;
    }

    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    if (negative)
        return magnitude > static_cast<std::uint64_t>(max)
                   ? std::numeric_limits<std::int64_t>::min()
                   : -static_cast<std::int64_t>(magnitude);
    return magnitude > static_cast<std::uint64_t>(max) ? max : static_cast<std::int64_t>(magnitude);
}

std::int64_t whole_number(const QString& text) {
    if (const auto number = to_whole_number(text))
        return *number;
    throw std::invalid_argument(("\"" + text + "\" is not a whole number").toStdString());
}

} // namespace app
