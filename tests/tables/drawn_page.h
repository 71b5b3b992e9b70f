#pragma once

#include "tables/engine/json.h"
#include "tables/engine/page_tables.h"

#include <string>
#include <utility>
#include <vector>

// Pages drawn glyph by glyph and rule by rule for the table finder's tests, and the tables
// they should give as JSON.
namespace drawn_page {

using platform::page_content::Glyph;
using platform::page_content::Page;
using Rows = std::vector<std::vector<std::string>>;

constexpr double advance = 0.6; // of the size, per character

inline std::vector<std::string> characters(const std::string& utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        out.push_back(utf8.substr(i, length));
        i += length;
    }
    return out;
}

// Text as drawn, left to right, from x with its baseline at y.
inline void text(Page& page, double x, double y, const std::string& utf8, double size = 10) {
    for (const std::string& c : characters(utf8)) {
        if (c != " ")
            page.glyphs.push_back(
                {c, x, y - 0.8 * size, x + advance * size, y + 0.2 * size, size, 0, 0});
        x += advance * size;
    }
}

inline void rule(Page& page, double x0, double y0, double x1, double y1) {
    page.segments.push_back({x0, y0, x1, y1});
}

// A full grid of rules around every cell.
inline void grid_rules(Page& page, const std::vector<double>& xs, const std::vector<double>& ys) {
    for (double y : ys)
        rule(page, xs.front(), y, xs.back(), y);
    for (double x : xs)
        rule(page, x, ys.front(), x, ys.back());
}

inline Page letter_page() {
    Page page;
    page.width = 612;
    page.height = 792;
    return page;
}

// A borderless table: each row's cells start at the given x positions.
inline void rows_at(Page& page, double y, const std::vector<double>& xs, const Rows& rows,
                    double pitch = 14) {
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            text(page, xs[c], y, row[c]);
        y += pitch;
    }
}

inline std::string json_tables(const std::vector<Rows>& tables) {
    std::vector<tables::engine::Table> out;
    for (const Rows& rows : tables) {
        tables::engine::Table table;
        for (const auto& row : rows)
            table.push_back(tables::engine::Row(row.begin(), row.end()));
        out.push_back(std::move(table));
    }
    return tables::engine::to_json(out);
}

inline std::string json(const Rows& rows) {
    return json_tables({rows});
}

inline std::string found(const Page& page) {
    return tables::engine::to_json(tables::engine::page_tables(page));
}

// Words placed one by one on the baseline y: (x, text), each letter `pitch` of the size wide.
inline void words_at(Page& page, double y, const std::vector<std::pair<double, std::string>>& words,
                     double pitch, double size = 10) {
    for (const auto& [x, word] : words) {
        double at = x;
        for (const std::string& c : characters(word)) {
            page.glyphs.push_back(
                {c, at, y - 0.8 * size, at + pitch * size, y + 0.2 * size, size, 0, 0});
            at += pitch * size;
        }
    }
}

} // namespace drawn_page
