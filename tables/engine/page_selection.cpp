/*
 * Turns the page selection a user typed into page numbers, and words the message for a selection
 * that yields no table. The text is trimmed, cut at commas, and each piece is read as one number
 * or as two numbers around a dash. Numbers are checked against the page count while parsing, so
 * the list that comes back holds existing pages. Failures leave as std::invalid_argument, whose
 * text quotes the selection or names the missing page.
 */
#include "tables/engine/page_selection.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace tables::engine {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::invalid_argument malformed(const std::string& selection) {
    return std::invalid_argument("invalid page selection \"" + selection +
                                 "\": use all, a page number, a list such as 1,3 or a range "
                                 "such as 2-5");
}

bool is_number(const std::string& digits) {
    // Nine digits at most keep the value below 1,000,000,000, so std::stoi cannot overflow a
    // 32-bit int.
    return !digits.empty() && digits.size() <= 9 &&
           std::all_of(digits.begin(), digits.end(),
                       [](unsigned char c) { return std::isdigit(c); });
}

std::invalid_argument missing_page(const std::string& page, int page_count) {
    return std::invalid_argument("page " + page + " does not exist: the document has " +
                                 std::to_string(page_count) +
                                 (page_count == 1 ? " page" : " pages"));
}

// The piece is one number with its blanks still on; the whole selection is passed along for the
// error text. An empty piece, as "3-" leaves after its dash, is malformed.
int page_number(const std::string& piece, const std::string& selection, int page_count) {
    const std::string digits = trimmed(piece);
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        throw malformed(selection);
    const int page = std::stoi(digits);
    if (page < 1 || page > page_count)
        throw std::invalid_argument(
            "page " + std::to_string(page) + " does not exist: the document has " +
            std::to_string(page_count) + (page_count == 1 ? " page" : " pages"));
    return page;
}

} // namespace

std::vector<int> selected_pages(const std::string& selection, int page_count) {
    const std::string text = trimmed(selection);
    std::vector<int> pages;
    if (text.empty() || text == "all" || text == "ALL" || text == "All") {
        for (int page = 1; page <= page_count; ++page)
            pages.push_back(page);
        return pages;
    }
    // "-3" would otherwise split at its dash into an empty start and "3" and be reported as
    // malformed; here the message says that page -3 does not exist.
    if (text.size() > 1 && text[0] == '-' && is_number(text.substr(1)))
        throw missing_page(text, page_count);
    std::size_t start = 0;
    // The end of the text counts as a last comma. With <= a trailing comma still yields an empty
    // piece: "1," gives "1", then start is 2, equal to the size, and the empty piece is refused.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, comma - start);
        const std::size_t dash = piece.find('-');
        if (dash == std::string::npos) {
            pages.push_back(page_number(piece, selection, page_count));
        } else {
            const int first = page_number(piece.substr(0, dash), selection, page_count);
            const int last = page_number(piece.substr(dash + 1), selection, page_count);
            if (first > last)
                throw malformed(selection);
            for (int page = first; page <= last; ++page)
                pages.push_back(page);
        }
        start = comma + 1;
    }
    return pages;
}

std::string no_tables_found(const std::vector<int>& pages) {
    if (pages.size() == 1)
        return "no tables found on page " + std::to_string(pages.front());
    return "no tables found on the selected pages";
}

std::string no_tables_found(const std::string& selection) {
    const std::string text = trimmed(selection);
    // "3" names its page; "1,3" or "all" is no plain number, and the empty list picks the plural
    // wording.
    return is_number(text) ? no_tables_found(std::vector<int>{std::stoi(text)})
                           : no_tables_found(std::vector<int>{});
}

} // namespace tables::engine
