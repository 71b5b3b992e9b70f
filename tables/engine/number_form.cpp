/*
 * Matches the whole text against one pattern, turns away the combinations the pattern alone lets
 * through, then builds value, cell format and digit count from the capture groups. The groups are
 * read by index, so a group added to the pattern shifts every later one.
 */
#include "tables/engine/number_form.h"

#include <algorithm>
#include <regex>

namespace tables::engine {

namespace {

// The cell format of an amount: grouped or not, as many decimals as written.
std::string amount_format(bool grouped, std::size_t decimals) {
    std::string format = grouped ? "#,##0" : "0";
    if (decimals > 0)
        format.append(".").append(decimals, '0');
    return format;
}

// A currency sign in a cell format: the dollar stands as it is, others quoted.
std::string currency_format(const std::string& sign) {
    return sign == "$" ? sign : "\"" + sign + "\"";
}

} // namespace

std::optional<NumberForm> number_form(const std::string& text) {
    // The currency signs are alternatives, not a bracket class, since std::regex matches a
    // std::string char by char and some signs take several bytes.
    static const std::regex form(R"((\()?([+-])?(\$|€|£|¥)?([+-])?)"
                                 R"(((0|[1-9][0-9]*)|([1-9][0-9]{0,2}(,[0-9]{3})+)))"
                                 R"((\.([0-9]+))?(%)?(\))?)");
    std::smatch match;
    if (!std::regex_match(text, match, form))
        return std::nullopt;
    const bool bracketed = match[1].matched, closed = match[12].matched;
    const bool has_sign = match[2].matched || match[4].matched;
    const bool currency = match[3].matched, percent = match[11].matched;
    if (bracketed != closed || (bracketed && has_sign) || (match[2].matched && match[4].matched) ||
        (currency && percent))
        return std::nullopt;
    std::string digits = match[5].str();
    if (match[9].matched)
        digits.append(match[9].str());
    // std::stod stops at a comma: "1,204.50" would read as 1.
    std::erase(digits, ',');
    const bool negative = bracketed || match[2].str() == "-" || match[4].str() == "-";
    const double magnitude = std::stod(digits) / (percent ? 100 : 1);
    const auto count = static_cast<std::size_t>(
        std::count_if(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
    const bool grouped = match[7].matched;
    const std::size_t decimals = match[10].str().size();
    std::string format;
    // Plain numbers such as "-3.5" skip this and keep an empty format.
    if (grouped || currency || percent || bracketed) {
        if (currency)
            format.append(currency_format(match[3].str()));
        format.append(amount_format(grouped, decimals));
        if (percent)
            format.push_back('%');
        // The section after the semicolon shows negatives: "(2.6%)" gives "0.0%;(0.0%)" and the
        // value -0.026.
        if (bracketed)
            format = format + ";(" + format + ")";
    }
    // Keeps "-0" from becoming a negative zero.
    return NumberForm{negative && magnitude != 0 ? -magnitude : magnitude, format, count};
}

} // namespace tables::engine
