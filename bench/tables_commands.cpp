/*
 * Prints a document's tables as JSON, writes them as CSV, or checks that the tables hold the
 * letters drawn inside their boxes. The functions index their arguments without a test, relying on
 * the bounds in the command list at the end; only the optional page selection is looked for first.
 * The check collects letters once by position on the page and once from the cells, then compares
 * the two sorted lists.
 */
#include "bench/driver_commands.h"
#include "tables/engine/extractors.h"
#include "tables/engine/json.h"
#include "tables/engine/page_selection.h"
#include "tables/engine/page_tables.h"

#include <QString>
#include <algorithm>
#include <iostream>

namespace driver {

namespace {

QString path_argument(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

// A selection left out becomes the empty string, which the usage text defines as all pages.
std::string selection_argument(const Arguments& arguments, std::size_t at) {
    return arguments.size() > at ? arguments[at] : std::string();
}

void print_tables(const Arguments& arguments) {
    const auto tables =
        tables::engine::read_tables(path_argument(arguments[0]), selection_argument(arguments, 1));
    std::cout << tables::engine::to_json(tables) << std::endl;
}

void write_csv(const Arguments& arguments) {
    tables::engine::convert_to_csv(path_argument(arguments[0]), path_argument(arguments[1]),
                                   selection_argument(arguments, 2));
}

// Cuts the text into UTF-8 characters without spaces and line feeds and sorts them, so two texts
// compare by content, whatever their order. Repeats stay: "b a a" gives a, a, b.
std::vector<std::string> letters(const std::string& utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        // Continuation bytes have the bits 10xxxxxx. In "é", C3 A9, the second byte masked with C0
        // gives 80, so both bytes form one entry.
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
void check_glyphs(const Arguments& arguments) {
    const auto document = platform::page_content::Document::open(path_argument(arguments[0]));
    int broken = 0;
    for (int number :
         tables::engine::selected_pages(selection_argument(arguments, 1), document.page_count())) {
        // Selected numbers count from 1, page indexes from 0.
        const auto page = document.page(number - 1);
        int index = 0;
        for (const auto& found : tables::engine::found_tables(page)) {
            ++index;
            std::string drawn, held;
            for (const auto& glyph : page.glyphs) {
                // The centre decides, so a glyph that straddles the border belongs to the table
                // only if its middle lies strictly inside the box.
                const double cx = (glyph.x0 + glyph.x1) / 2, cy = (glyph.top + glyph.bottom) / 2;
                if (cx > found.box.left && cx < found.box.right && cy > found.box.top &&
                    cy < found.box.bottom)
                    drawn += glyph.text;
            }
            // A cell without a value adds nothing.
            for (const auto& row : found.table) {
                for (const auto& cell : row)
                    held += cell.value_or("");
            }
            const auto want = letters(drawn), have = letters(held);
            std::vector<std::string> lost, added;
            // set_difference needs sorted input and respects repeats: a, a, b drawn against a, b
            // held loses one a, and a letter held twice but drawn once shows up as added.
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
    // Thrown after the last page, so every broken table has had its line before the command fails.
    if (broken > 0)
        throw std::runtime_error(std::to_string(broken) + " tables lose or add letters");
}

} // namespace

std::vector<Command> tables_commands() {
    return {
        {"tables", "IN [PAGES]   (all, 3, 1,2,3, 2-5, 1,3-5; empty: all)", 1, 2, print_tables},
        {"tables-csv", "IN OUT [PAGES]", 2, 3, write_csv},
        {"tables-check", "IN [PAGES]   (every glyph of a table in one cell, once)", 1, 2,
         check_glyphs},
    };
}

} // namespace driver
