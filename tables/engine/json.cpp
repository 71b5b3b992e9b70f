/*
 * Writes tables and page traces as JSON text by appending to one string. append_list puts down
 * brackets and separators and calls back for each item; nested calls of it, with append_string at
 * the leaves, build the whole structure.
 */
#include "tables/engine/json.h"

#include <cstdio>

namespace tables::engine {

namespace {

void append_string(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Plain char may be signed: without the cast, the bytes of UTF-8 text above 0x7F would
            // be negative, pass this test and be escaped one by one. With it they are copied as
            // they are.
            if (static_cast<unsigned char>(c) < 0x20) {
                // An escape has six characters, which with the closing null take 7 of the 8 bytes.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

template <typename Item, typename Append>
void append_list(std::string& out, const std::vector<Item>& items, Append append) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ", ";
        append(out, items[i]);
    }
    out += ']';
}

} // namespace

std::string to_json(const PageTrace& page) {
    std::string out = "{\"page\": " + std::to_string(page.page) + ", \"passes\": ";
    append_list(out, page.trace.passes, [](std::string& o, const PassRecord& pass) {
        o += "{\"name\": ";
        append_string(o, pass.name);
        // The counts become keys of the pass object itself, next to its name; %g writes a whole 12
        // as 12 and not as 12.000000.
        for (const auto& [what, count] : pass.produced) {
            o += ", ";
            append_string(o, what);
            char number[32];
            std::snprintf(number, sizeof number, ": %g", count);
            o += number;
        }
        if (!pass.dropped.empty()) {
            o += ", \"dropped\": ";
            append_list(o, pass.dropped, [](std::string& d, const auto& dropped) {
                d += "{\"what\": ";
                append_string(d, dropped.first);
                d += ", \"why\": ";
                append_string(d, dropped.second);
                d += '}';
            });
        }
        o += '}';
    });
    return out + ", \"tables\": " + to_json(page.tables) + "}";
}

std::string to_json(const std::vector<Table>& tables) {
    std::string out;
    append_list(out, tables, [](std::string& o, const Table& table) {
        append_list(o, table, [](std::string& r, const Row& row) {
            append_list(r, row, [](std::string& c, const Cell& cell) {
                // A position without a cell becomes null and a cell without text an empty string,
                // so a reader can tell a merged span from a blank.
                if (cell)
                    append_string(c, *cell);
                else
                    c += "null";
            });
        });
    });
    return out;
}

} // namespace tables::engine
