/*
 * Turns what a workbook stores for a cell into display text: XML references into characters,
 * doubles into digits, date serials into ISO dates. Whether a number is a date is decided from its
 * format, by the built-in id when there is no format code and otherwise by the fields left after
 * literals are stripped. The functions keep no state and can be called in any order.
 */
#include "platform/workbook_cell_text.h"

#include <QDate>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform::workbook {

namespace {

// The character a reference such as "amp", "#38" or "#x26" stands for; -1 when it is none.
long long referenced_character(std::string_view name) {
    static const std::pair<std::string_view, char> named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, character] : named)
        if (name == entity)
            return character;
    // The size check also protects name[1] below; an empty name, from "&;", ends here.
    if (name.size() < 2 || name.front() != '#')
        return -1;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    unsigned code = 0;
    const auto end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, code, hex ? 16 : 10);
    // The whole of the digits must parse: "#38" and "#x26" both give 38, while "#3z" stops early,
    // "#x" has no digits and a number too large for unsigned sets ec.
    if (digits.empty() || parsed.ptr != end || parsed.ec != std::errc() || code > 0x10FFFF)
        return -1;
    return code;
}

} // namespace

QString decoded_text(const char* raw) {
    const std::string_view text(raw);
    QString decoded;
    std::size_t done = 0;
    // Text before `done` is already in the result. In "a&amp;b" the reference spans 1 to 5, so "a"
    // and "&" are added, `done` becomes 6 and the last append adds "b".
    for (std::size_t at = text.find('&'); at != std::string_view::npos;
         at = text.find('&', at + 1)) {
        const std::size_t end = text.find(';', at);
        if (end == std::string_view::npos)
            break;
        const long long code = referenced_character(text.substr(at + 1, end - at - 1));
        // `done` stays put, so the malformed reference is copied later with the text around it.
        // The search resumes just after this '&', so a good reference inside the span is still
        // found.
        if (code < 0)
            continue;
        decoded += QString::fromUtf8(text.data() + done, static_cast<qsizetype>(at - done));
        const char32_t character = static_cast<char32_t>(code);
        decoded += QString::fromUcs4(&character, 1);
        done = end + 1;
        at = end;
    }
    decoded += QString::fromUtf8(text.data() + done, static_cast<qsizetype>(text.size() - done));
    return decoded;
}

QString number_text(double value) {
    // Room for the largest double in fixed notation, 309 digits and a sign.
    char text[400];
    const bool whole = std::isfinite(value) && value == std::floor(value);
    // Negative zero compares equal to 0 too, and would otherwise print as "-0".
    if (whole && value == 0)
        return "0";
    const auto end = whole
                         ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                         : std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, static_cast<qsizetype>(end.ptr - text));
}

namespace {

bool is_built_in_date(int format_id) {
    return (format_id >= 14 && format_id <= 17) || format_id == 22 ||
           (format_id >= 27 && format_id <= 36) || (format_id >= 50 && format_id <= 58);
}

// The format code without quoted text, escaped characters and bracketed sections ([Red], [$-409]).
std::string date_fields(std::string_view code) {
    std::string fields;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            const auto close = code.find('"', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == '[') {
            const auto close = code.find(']', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == '\\' || c == '_' || c == '*') {
            // These characters take the next one with them, so the d in "\d" is not mistaken for a
            // day field.
            ++i;
        } else {
            fields += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return fields;
}

} // namespace

bool is_date_format(int format_id, std::string_view code) {
    if (code.empty())
        return is_built_in_date(format_id);
    const std::string fields = date_fields(code);
    const bool day_or_year = fields.find_first_of("dy") != std::string::npos;
    // An m beside hours or seconds means minutes: "h:mm" shows no month, "mmm" does.
    const bool month =
        fields.find('m') != std::string::npos && fields.find_first_of("hs") == std::string::npos;
    return day_or_year || month;
}

QString serial_date_text(double serial, bool date1904) {
    // The fraction is the time of day and is dropped: 59.75 is day 59.
    const auto days = static_cast<qint64>(std::floor(serial));
    QDate date;
    // In the 1900 system serial 1 is 1900-01-01 and 59 is 1900-02-28. Serial 60, the day that
    // never existed, and serial 61 both give 1900-03-01; from there the base is one day earlier.
    // In the 1904 system serial 0 is 1904-01-01.
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days < 61) // before the 1900 system's phantom 29 February 1900
        date = QDate(1899, 12, 31).addDays(days);
    else
        date = QDate(1899, 12, 30).addDays(days);
    return date.toString("yyyy-MM-dd");
}

} // namespace platform::workbook
