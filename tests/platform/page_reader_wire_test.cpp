#include "platform/page_reader_wire.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace wire = platform::page_reader::wire;
using platform::page_content::Page;

Page sample_page() {
    Page page;
    page.width = 612;
    page.height = 792;
    page.glyphs.push_back({"Total", 72, 100, 102, 112, 10, 0, 0.5, true});
    page.segments.push_back({72, 120, 300, 120});
    page.fills.push_back({80, 130, 110, 250});
    return page;
}

// A page comes through whole: its glyphs, rulings and filled areas.
TEST(PageReaderWire, APageComesThroughWhole) {
    const Page page = wire::page_from(wire::page_bytes(sample_page()));
    ASSERT_EQ(page.glyphs.size(), 1u);
    EXPECT_EQ(page.glyphs[0].text, "Total");
    EXPECT_TRUE(page.glyphs[0].bold);
    ASSERT_EQ(page.segments.size(), 1u);
    EXPECT_EQ(page.segments[0].x1, 300);
    ASSERT_EQ(page.fills.size(), 1u);
    EXPECT_EQ(page.fills[0].x0, 80);
    EXPECT_EQ(page.fills[0].top, 130);
    EXPECT_EQ(page.fills[0].x1, 110);
    EXPECT_EQ(page.fills[0].bottom, 250);
}

// The reader is a child process: an answer cut short anywhere, or with bytes to spare, is
// damage.
TEST(PageReaderWire, AnAnswerCutShortOrOverlongIsDamaged) {
    const QByteArray bytes = wire::page_bytes(sample_page());
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(wire::page_from(bytes.left(length)), std::runtime_error) << length;
    EXPECT_THROW(wire::page_from(bytes + '\0'), std::runtime_error);
}

} // namespace
