#include "tables/engine/csv.h"

namespace tables::engine {

namespace {

void append_field(std::string& out, const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string to_csv(const std::vector<Table>& tables) {
    std::string out = "\xEF\xBB\xBF";
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (t > 0)
            out += "\r\n";
        for (const Row& row : tables[t]) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (c > 0)
                    out += ',';
                append_field(out, row[c].value_or(""));
            }
            out += "\r\n";
        }
    }
    return out;
}

} // namespace tables::engine
