/*
 * Checks how the table reader answers files it cannot read and pages that hold no table. PDFs are
 * written into a temporary folder, read through read_tables, and the outcome is either the text of
 * the exception or the list of tables.
 */
#include "tables/engine/extractors.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/table_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string failure(const QString& path) {
    try {
        tables::engine::read_tables(path, "all");
    } catch (const std::exception& error) {
        return error.what();
    }
    // Holds none of the phrases searched for below, so a read that wrongly succeeds fails the
    // expectation.
    return "no failure";
}

TEST(TableBadInput, DamagedLockedAndMissingFilesFailWithADescription) {
    QTemporaryDir folder;
    const QString damaged = folder.filePath("damaged.pdf");
    fixtures::write_file(damaged, "%PDF-1.7\nnot really\n");
    const QString locked = folder.filePath("locked.pdf");
    fixtures::write_file(locked, fixtures::encrypted_pdf(fixtures::labelled_pdf(2), "secret"));
    EXPECT_NE(failure(damaged).find("not a readable PDF"), std::string::npos);
    EXPECT_NE(failure(locked).find("needs a password"), std::string::npos);
    EXPECT_NE(failure(folder.filePath("absent.pdf")).find("No such file"), std::string::npos);
}

TEST(TableBadInput, PagesWithoutTablesGiveNone) {
    QTemporaryDir folder;
    const QString path = folder.filePath("plain.pdf");
    fixtures::PageDrawing empty;
    fixtures::PageDrawing drawing;
    // A vector drawing: thousands of tiny strokes and fills, with a caption.
    for (int i = 0; i < 6000; ++i) {
        const double x = 50 + (i % 100) * 5, y = 100 + (i / 100) * 5;
        // Slopes by 0, 1 or 2 points in turn, so a third of the strokes are level like table
        // rules. For i = 250 the stroke runs from (300, 110) to (303, 111).
        drawing.line(x, y, x + 3, y + (i % 3));
        drawing.fill(x, y + 2, 1.5, 1.5, 0.3);
    }
    drawing.text(72, 60, "Figure 1: a drawing", 12);
    fixtures::write_file(path, fixtures::drawings_pdf({empty, drawing}));
    EXPECT_TRUE(tables::engine::read_tables(path, "all").empty());
}

} // namespace
