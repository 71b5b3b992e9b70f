/*
 * Runs the table finder over a corpus of drawn scenes whose tables are known. Each scene is
 * written as a one-page PDF and read back, then judged in three ways: exact equality, no glyph
 * lost or doubled, and a cell adjacency score for the whole corpus.
 */
#include "reader/page_document.h"
#include "tables/engine/extractors.h"
#include "tables/engine/json.h"
#include "tables/engine/leaders.h"
#include "tables/engine/page_tables.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/table_fixtures.h"
#include "tests/tables/cell_adjacency.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using tables::engine::Table;

// Goes through a real PDF file, so drawing, parsing and table finding are tested together. Every
// scene uses the same file name in the folder, so its tables are read before the next scene is
// written.
std::vector<Table> found_in(const fixtures::TableScene& scene, const QTemporaryDir& folder) {
    const QString path = folder.filePath("scene.pdf");
    fixtures::write_file(path, fixtures::drawings_pdf({scene.page}));
    return tables::engine::read_tables(path, "1");
}

// Every scene of the ground-truth corpus comes out exactly as drawn.
TEST(TableCorpus, EveryScene_GivesItsExactTables) {
    QTemporaryDir folder;
    for (const auto& scene : fixtures::table_scenes()) {
        SCOPED_TRACE(scene.name);
        const std::vector<Table> expected(scene.tables.begin(), scene.tables.end());
        const auto found = found_in(scene, folder);
        // Compared as JSON, so a failure prints both sets of tables readably.
        EXPECT_EQ(tables::engine::to_json(found), tables::engine::to_json(expected));
    }
}

// The non-blank characters of a text, sorted: what a table must hold, in any arrangement.
std::vector<std::string> letters(const std::string& utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == ' ' || utf8[i] == '\n')
            continue;
        // Takes in the UTF-8 continuation bytes (10xxxxxx) that follow, so a character of several
        // bytes stays one entry. For "é" the length is 2, and i moves on by one here and one more
        // in the loop header.
        std::size_t length = 1;
        while (i + length < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
            ++length;
        out.push_back(utf8.substr(i, length));
        i += length - 1;
    }
    return out;
}

// Every glyph inside a table's box lands in exactly one cell of that table, once; dot leaders
// are dropped.
TEST(TableCorpus, EveryGlyphInsideATableIsInOneCell) {
    QTemporaryDir folder;
    for (const auto& scene : fixtures::table_scenes()) {
        SCOPED_TRACE(scene.name);
        const QString path = folder.filePath("scene.pdf");
        fixtures::write_file(path, fixtures::drawings_pdf({scene.page}));
        const auto page = reader::PageDocument::open(path).page(0);
        for (const auto& found : tables::engine::found_tables(page)) {
            std::string drawn_text;
            for (const auto& glyph : page.glyphs) {
                // A glyph belongs to the table if its centre lies strictly inside the box, so one
                // that merely overlaps the edge is not expected in a cell.
                const double cx = (glyph.x0 + glyph.x1) / 2, cy = (glyph.top + glyph.bottom) / 2;
                if (cx > found.box.left && cx < found.box.right && cy > found.box.top &&
                    cy < found.box.bottom)
                    drawn_text += glyph.text;
            }
            // Leaders are taken out of the drawn text as well, since the cells are expected to
            // come without them.
            std::vector<std::string> drawn = letters(tables::engine::without_leaders(drawn_text));
            std::vector<std::string> held;
            for (const auto& row : found.table) {
                for (const auto& cell : row) {
                    const auto cell_letters = letters(cell.value_or(""));
                    held.insert(held.end(), cell_letters.begin(), cell_letters.end());
                }
            }
            // Page order and cell order differ, so both lists are sorted. Duplicates remain, which
            // makes a glyph held twice or not at all show up as a difference.
            std::sort(drawn.begin(), drawn.end());
            std::sort(held.begin(), held.end());
            EXPECT_EQ(held, drawn);
        }
    }
}

// The corpus scored as tables are judged: cell adjacency precision, recall and F1.
TEST(TableCorpus, CellAdjacency_OverTheCorpus) {
    QTemporaryDir folder;
    tables_test::Adjacency total;
    for (const auto& scene : fixtures::table_scenes()) {
        const std::vector<Table> expected(scene.tables.begin(), scene.tables.end());
        const auto result = tables_test::score(found_in(scene, folder), expected);
        std::printf("%-32s precision %.3f recall %.3f F1 %.3f\n", scene.name.c_str(),
                    result.precision(), result.recall(), result.f1());
        // Adds up counts rather than averaging scores, so large tables weigh more. Scenes with 10
        // of 10 and 45 of 90 relations right, found and expected alike, give 0.55 together, not
        // the mean of 0.75.
        total += result;
    }
    std::printf("%-32s precision %.3f recall %.3f F1 %.3f\n", "corpus", total.precision(),
                total.recall(), total.f1());
    EXPECT_GE(total.f1(), 0.95);
}

} // namespace
