#include "tables/engine/csv.h"

#include "tables/engine/number_form.h"

#include <string_view>

namespace tables::engine {

namespace {

// A spreadsheet opening the file takes a field that starts with one of these as a formula;
// a leading apostrophe keeps it text. A lone "-", a table's mark for no value, is no formula
// and stays as printed.
bool reads_as_formula(const std::string& text) {
    return !text.empty() && text != "-" &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string::npos &&
           !has_number_form(text);
}

void append_field(std::string& out, const std::string& cell) {
    const std::string text = reads_as_formula(cell) ? "'" + cell : cell;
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
