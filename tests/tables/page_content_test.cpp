#include "platform/page_content.h"
#include "reader/page_document.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/table_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::page_content::Fill;
using platform::page_content::Segment;

platform::page_content::Page first_page(const fixtures::PageDrawing& drawing) {
    QTemporaryDir folder;
    const QString path = folder.filePath("page.pdf");
    fixtures::write_file(path, fixtures::drawings_pdf({drawing}));
    return reader::PageDocument::open(path).page(0);
}

bool has(const std::vector<Segment>& segments, Segment wanted) {
    return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
        return std::abs(s.x0 - wanted.x0) < 0.6 && std::abs(s.y0 - wanted.y0) < 0.6 &&
               std::abs(s.x1 - wanted.x1) < 0.6 && std::abs(s.y1 - wanted.y1) < 0.6;
    });
}

// Only rulings a reader sees count: no white ones, none clipped away; thin fills are lines,
// wider ones are shading, no lines at all.
TEST(PageContent, RulingsAsTheReaderSeesThem) {
    fixtures::PageDrawing drawing;
    drawing.line(100, 100, 300, 100);
    drawing.line(100, 120, 300, 120, 1.0); // white
    drawing.content += "q 0 0 50 50 re W n\n";
    drawing.line(100, 140, 300, 140); // outside the clip
    drawing.line(10, 20, 200, 20);    // cut at the clip's edge
    drawing.content += "Q\n";
    drawing.fill(100, 160, 200, 1, 0.2);                              // a thin filled rectangle
    drawing.fill(100, 300, 200, 40, 0.8);                             // a shaded box
    drawing.content += "0.5 g 100 400 m 300 400 l 200 450 l f 0 g\n"; // a shaded triangle
    drawing.rectangle(400, 200, 100, 50);
    const auto page = first_page(drawing);
    EXPECT_EQ(page.width, 612);
    EXPECT_EQ(page.height, 792);
    EXPECT_TRUE(has(page.segments, {100, 100, 300, 100}));
    EXPECT_TRUE(has(page.segments, {10, 20, 51, 20}));
    EXPECT_TRUE(has(page.segments, {100, 160.5, 300, 160.5}));
    EXPECT_TRUE(has(page.segments, {400, 200, 400, 250}));
    EXPECT_TRUE(has(page.segments, {400, 250, 500, 250}));
    EXPECT_EQ(page.segments.size(), 7u);
}

bool has_fill(const std::vector<Fill>& fills, Fill wanted) {
    return std::any_of(fills.begin(), fills.end(), [&](const Fill& f) {
        return std::abs(f.x0 - wanted.x0) < 0.6 && std::abs(f.top - wanted.top) < 0.6 &&
               std::abs(f.x1 - wanted.x1) < 0.6 && std::abs(f.bottom - wanted.bottom) < 0.6;
    });
}

// Filled shapes that are no rulings are areas, as boxes in page space: seen parts only, no
// white ones, no lines or dots.
TEST(PageContent, FilledAreasAsTheReaderSeesThem) {
    fixtures::PageDrawing drawing;
    drawing.fill(100, 160, 200, 1, 0.2);   // a thin filled rectangle: a ruling
    drawing.fill(100, 180, 1.5, 1.5, 0.2); // a dot
    drawing.fill(100, 200, 50, 30, 1.0);   // white
    drawing.fill(100, 300, 200, 40, 0.8);  // a shaded box
    drawing.content += "0.5 g 100 400 m 300 400 l 200 450 l f 0 g\n"; // a shaded triangle
    drawing.content += "q 0 0 400 520 re W n\n";
    drawing.fill(350, 500, 100, 100, 0.5); // cut at the clip's corner
    drawing.content += "Q\n";
    drawing.fill(580, 700, 100, 50, 0.5); // reaching past the page's edge
    const auto page = first_page(drawing);
    EXPECT_TRUE(has_fill(page.fills, {100, 300, 300, 340}));
    EXPECT_TRUE(has_fill(page.fills, {100, 400, 300, 450}));
    EXPECT_TRUE(has_fill(page.fills, {350, 500, 400, 520}));
    EXPECT_TRUE(has_fill(page.fills, {580, 700, 612, 750}));
    EXPECT_EQ(page.fills.size(), 4u);
}

TEST(PageContent, GlyphsUprightOnARotatedPage) {
    fixtures::PageDrawing drawing(792, 612, 90);
    drawing.text(100, 200, "Hé", 10);
    const auto page = first_page(drawing);
    EXPECT_EQ(page.width, 792);
    EXPECT_EQ(page.height, 612);
    ASSERT_EQ(page.glyphs.size(), 2u);
    EXPECT_EQ(page.glyphs[1].text, "é");
    EXPECT_EQ(page.glyphs[0].rotation, 0);
    EXPECT_NEAR(page.glyphs[0].x0, 100, 0.1);
    EXPECT_NEAR(page.glyphs[0].x1, 106, 0.1);
    EXPECT_NEAR(page.glyphs[0].bottom, 202, 0.1);
    EXPECT_NEAR(page.glyphs[0].font_size, 10, 0.1);
}

// A bold face is told from a regular one.
TEST(PageContent, BoldFaceIsReported) {
    fixtures::PageDrawing drawing;
    drawing.text(50, 100, "Total", 10, true);
    drawing.text(50, 120, "North", 10);
    const auto page = first_page(drawing);
    ASSERT_EQ(page.glyphs.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(page.glyphs[i].bold, i < 5) << i;
}

// Character spacing is white after a glyph: its box is the glyph's own width.
TEST(PageContent, GlyphBoxesWithoutCharacterSpacing) {
    fixtures::PageDrawing drawing;
    drawing.content += "20 Tc\n";
    drawing.text(500, 200, "532", 10);
    const auto page = first_page(drawing);
    ASSERT_EQ(page.glyphs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(page.glyphs[i].x0, 500 + 26.0 * static_cast<double>(i), 0.1);
        EXPECT_NEAR(page.glyphs[i].x1 - page.glyphs[i].x0, 6, 0.1);
        EXPECT_NEAR(page.glyphs[i].spacing, 20, 0.1);
    }
}

} // namespace
