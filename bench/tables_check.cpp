// Checks the table finder on real pages: every glyph inside a table's box lands in one cell
// of that table, once (dot leaders, which the finder drops, aside). Prints one line per table that
// breaks it; exit status 1 if any does. Usage: tables_check IN [PAGES]
#include "platform/page_content.h"
#include "reader/page_document.h"
#include "tables/engine/leaders.h"
#include "tables/engine/page_selection.h"
#include "tables/engine/page_tables.h"

#include <QString>
#include <algorithm>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> letters(const std::string& utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        while (i + length < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
            ++length;
        if (utf8[i] != ' ' && utf8[i] != '\n')
            out.push_back(utf8.substr(i, length));
        i += length;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every glyph inside a table's box lands in one cell of that table, once: one line per table
// that breaks it, naming the letters lost and the letters added.
int check_glyphs(const QString& pdf, const std::string& selection) {
    const auto document = reader::PageDocument::open(pdf);
    int broken = 0;
    for (int number : tables::engine::selected_pages(selection, document.page_count())) {
        const auto page = document.page(number - 1);
        int index = 0;
        for (const auto& found : tables::engine::found_tables(page)) {
            ++index;
            std::string drawn, held;
            for (const auto& glyph : page.glyphs) {
                const double cx = (glyph.x0 + glyph.x1) / 2, cy = (glyph.top + glyph.bottom) / 2;
                if (cx > found.box.left && cx < found.box.right && cy > found.box.top &&
                    cy < found.box.bottom)
                    drawn += glyph.text;
            }
            for (const auto& row : found.table) {
                for (const auto& cell : row)
                    held += cell.value_or("");
            }
            const auto want = letters(tables::engine::without_leaders(drawn)), have = letters(held);
            std::vector<std::string> lost, added;
            std::set_difference(want.begin(), want.end(), have.begin(), have.end(),
                                std::back_inserter(lost));
            std::set_difference(have.begin(), have.end(), want.begin(), want.end(),
                                std::back_inserter(added));
            if (lost.empty() && added.empty())
                continue;
            ++broken;
            std::string lost_text, added_text;
            for (const auto& letter : lost)
                lost_text += letter;
            for (const auto& letter : added)
                added_text += letter;
            std::cout << "page " << number << " table " << index << ": lost \"" << lost_text
                      << "\" added \"" << added_text << "\"" << std::endl;
        }
    }
    if (broken > 0)
        std::cerr << broken << " tables lose or add letters" << std::endl;
    return broken > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: tables_check IN [PAGES]" << std::endl;
        return 2;
    }
    try {
        return check_glyphs(QString::fromLocal8Bit(argv[1]), argc > 2 ? argv[2] : "");
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
}
