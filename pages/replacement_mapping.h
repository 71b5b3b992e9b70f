#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Which page lands where when a range of base pages is replaced by replacement pages.
namespace pages {

// The four typed page numbers, counted from 1: the base range and the replacement range.
struct ReplaceNumbers {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t from = 0;
    std::int64_t to = 0;
};

// The last replacement page that matches the base range: from + (end - start).
std::int64_t filled_to_page(std::int64_t start, std::int64_t end, std::int64_t from);

// To as the Replace Pages tab fills it when the focus enters it, from the typed Start, End and
// From; none while one of them is not a whole number.
std::optional<QString> filled_to_text(const QString& start, const QString& end,
                                      const QString& from);

enum class ReplaceField { start, end, from, to };

// The field of the first failing check, in the order start, end, from, to; none when all pass.
std::optional<ReplaceField> first_invalid_field(const ReplaceNumbers& numbers, int base_count,
                                                int replacement_count);

// One page of the new base document: a base page kept in place or a replacement page.
struct PageSource {
    bool from_replacement = false;
    int index = 0; // counted from 0 in its own file
    bool operator==(const PageSource&) const = default;
};

// The new base document page by page; only start, end and from decide it. Throws
// std::out_of_range when the stretch needs a replacement page past the last one.
std::vector<PageSource> replacement_mapping(const ReplaceNumbers& numbers, int base_count,
                                            int replacement_count);

} // namespace pages
