#include "tables/engine/extractors.h"
#include "tables/engine/json.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/table_fixtures.h"
#include "tests/tables/cell_adjacency.h"

#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using tables::engine::Table;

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
        EXPECT_EQ(tables::engine::to_json(found), tables::engine::to_json(expected));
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
        total += result;
    }
    std::printf("%-32s precision %.3f recall %.3f F1 %.3f\n", "corpus", total.precision(),
                total.recall(), total.f1());
    EXPECT_GE(total.f1(), 0.95);
}

} // namespace
