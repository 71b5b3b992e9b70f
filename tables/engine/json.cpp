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
            if (static_cast<unsigned char>(c) < 0x20) {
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

std::string to_json(const std::vector<Table>& tables) {
    std::string out;
    append_list(out, tables, [](std::string& o, const Table& table) {
        append_list(o, table, [](std::string& r, const Row& row) {
            append_list(r, row, [](std::string& c, const Cell& cell) {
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
