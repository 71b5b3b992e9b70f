/*
 * Turns text into the one-byte codes of WinAnsiEncoding, all or nothing: to_win_ansi asks code_of
 * for each character in turn and gives up at the first one without a code or without a width in
 * the Helvetica-Bold table.
 */
#include "watermark/win_ansi.h"

#include "watermark/helvetica_bold_metrics.h"

#include <QList>
#include <array>
#include <utility>

namespace watermark {

namespace {

// The codes 128 to 159, where WinAnsiEncoding departs from Latin-1.
constexpr std::array<std::pair<char32_t, unsigned char>, 27> upper_codes{{
    {0x20AC, 128}, {0x201A, 130}, {0x0192, 131}, {0x201E, 132}, {0x2026, 133}, {0x2020, 134},
    {0x2021, 135}, {0x02C6, 136}, {0x2030, 137}, {0x0160, 138}, {0x2039, 139}, {0x0152, 140},
    {0x017D, 142}, {0x2018, 145}, {0x2019, 146}, {0x201C, 147}, {0x201D, 148}, {0x2022, 149},
    {0x2013, 150}, {0x2014, 151}, {0x02DC, 152}, {0x2122, 153}, {0x0161, 154}, {0x203A, 155},
    {0x0153, 156}, {0x017E, 158}, {0x0178, 159},
}};

std::optional<unsigned char> code_of(char32_t character) {
    // Printable ASCII and 0xA0 to 0xFF keep their number, so U+00E9 becomes 233; U+20AC falls
    // through to the table and becomes 128. A tab or line break matches neither and is refused.
    if ((character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (const auto& [unicode, code] : upper_codes)
        if (unicode == character)
            return code;
    return std::nullopt;
}

} // namespace

std::optional<std::string> to_win_ansi(const QString& text) {
    std::string encoded;
    for (const char32_t character : text.toUcs4()) {
        const auto code = code_of(character);
        if (!code || helvetica_bold_width(*code) == 0)
            return std::nullopt;
        encoded.push_back(static_cast<char>(*code));
    }
    return encoded;
}

} // namespace watermark
