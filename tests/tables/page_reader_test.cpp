/*
 * Reads PDF pages through a child process and holds them against the same pages read in this
 * process by reader::PageDocument. The fixture writes PDFs into a temporary folder, and same()
 * compares two pages field by field. The tests go from plain reading to ordered batches, a stop
 * halfway, failures on opening, and a child that sleeps, allocates or dies. Those last cases are
 * switched on through an environment variable, which has to be set before the document is opened.
 */
#include "platform/page_content.h"
#include "platform/page_reader_process.h"
#include "reader/page_document.h"
#include "tables/engine/extractors.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/table_fixtures.h"

#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace {

using platform::page_reader::Limits;
using namespace std::chrono_literals;

// Sets the child's test hook for one test.
class Hook {
  public:
    // The variable goes into this process's own environment, so a Hook is constructed ahead of the
    // call that opens the document.
    explicit Hook(const char* value) { qputenv("GLORVANE_PAGE_READER_TEST", value); }
    // Unsets the variable instead of restoring an earlier value, so that the next test starts
    // without a hook.
    ~Hook() { qunsetenv("GLORVANE_PAGE_READER_TEST"); }
    // A copy would unset the variable when it went out of scope, while the first Hook still
    // counted on it.
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
};

class PageReader : public testing::Test {
  protected:
    QString write(const QString& name, const std::string& bytes) const {
        const QString path = folder.filePath(name);
        fixtures::write_file(path, bytes);
        return path;
    }
    // Gives one page for each table scene and one more at the end, so the last page is the spaced
    // bold text.
    QString scenes_pdf() const {
        std::vector<fixtures::PageDrawing> pages;
        for (const auto& scene : fixtures::table_scenes())
            pages.push_back(scene.page);
        // Letters spaced out by the character spacing, in bold.
        fixtures::PageDrawing spaced;
        // Tc is the PDF operator for character spacing. It stays in force for the text that
        // follows, so it has to come before the text is added.
        spaced.content += "3 Tc\n";
        spaced.text(72, 100, "Total 532", 10, true);
        pages.push_back(spaced);
        return write("scenes.pdf", fixtures::drawings_pdf(pages));
    }
    QTemporaryDir folder;
};

// Compares with exact equality and in order, without a tolerance: a value rounded on its way from
// the child counts as a difference. The sizes are compared first, which keeps the indexing into b
// within range.
bool same(const platform::page_content::Page& a, const platform::page_content::Page& b) {
    if (a.width != b.width || a.height != b.height || a.glyphs.size() != b.glyphs.size() ||
        a.segments.size() != b.segments.size() || a.fills.size() != b.fills.size())
        return false;
    for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
        const auto &g = a.glyphs[i], &h = b.glyphs[i];
        if (g.text != h.text || g.x0 != h.x0 || g.top != h.top || g.x1 != h.x1 ||
            g.bottom != h.bottom || g.font_size != h.font_size || g.rotation != h.rotation ||
            g.spacing != h.spacing || g.bold != h.bold)
            return false;
    }
    for (std::size_t i = 0; i < a.segments.size(); ++i) {
        const auto &s = a.segments[i], &t = b.segments[i];
        if (s.x0 != t.x0 || s.y0 != t.y0 || s.x1 != t.x1 || s.y1 != t.y1)
            return false;
    }
    for (std::size_t i = 0; i < a.fills.size(); ++i) {
        const auto &f = a.fills[i], &g = b.fills[i];
        if (f.x0 != g.x0 || f.top != g.top || f.x1 != g.x1 || f.bottom != g.bottom)
            return false;
    }
    return true;
}

TEST_F(PageReader, ReadsEveryPageAsTheLibraryDoesInProcess) {
    const QString path = scenes_pdf();
    const auto here = reader::PageDocument::open(path);
    const auto there = platform::page_reader::Document::open(path);
    // Fatal, because the loop below runs to the count of `here` and would otherwise ask `there`
    // for pages it may not have.
    ASSERT_EQ(there.page_count(), here.page_count());
    std::size_t fills = 0; // shaded rows and cells
    for (int i = 0; i < here.page_count(); ++i) {
        const auto page = there.page(i);
        // Two empty pages would compare equal, so each page must first have glyphs.
        EXPECT_FALSE(page.glyphs.empty()) << i;
        EXPECT_TRUE(same(page, here.page(i))) << i;
        fills += page.fills.size();
    }
    // Summed over the pages because one page may have no fills. With none at all, the comparison
    // of fills would have checked nothing.
    EXPECT_GT(fills, 0u);
}

TEST_F(PageReader, PagesAskedForAtOnceComeInTheOrderAsked) {
    const QString path = scenes_pdf();
    const auto here = reader::PageDocument::open(path);
    const auto there = platform::page_reader::Document::open(path);
    // Out of order, with page 0 twice in a row and the last page at the end, so neither sorting
    // nor dropping duplicates would pass.
    const std::vector<int> asked = {2, 0, 0, here.page_count() - 1};
    std::vector<QString> reports;
    const platform::Progress progress(
        [&](const QString& text, qint64, qint64) { reports.push_back(text); }, nullptr);
    std::size_t next = 0;
    there.read_pages(asked, progress, [&](const platform::page_content::Page& page) {
        // Inside the callback a failed ASSERT leaves just the lambda. It keeps asked[next] in
        // range if too many pages arrive.
        ASSERT_LT(next, asked.size());
        EXPECT_TRUE(same(page, here.page(asked[next]))) << next;
        ++next;
    });
    EXPECT_EQ(next, asked.size());
    // The reports count places in the request, not page numbers: the first one says page 1
    // although index 2 is read.
    EXPECT_EQ(reports, (std::vector<QString>{"Reading page 1 of 4", "Reading page 2 of 4",
                                             "Reading page 3 of 4", "Reading page 4 of 4"}));
    // A single page can still be asked for after a batch has finished.
    EXPECT_TRUE(same(there.page(1), here.page(1)));
}

TEST_F(PageReader, AStopEndsTheReaderAndLaterPagesFail) {
    const auto document =
        platform::page_reader::Document::open(write("three.pdf", fixtures::labelled_pdf(3)));
    std::atomic_bool stop = false;
    int taken = 0;
    EXPECT_THROW(document.read_pages({0, 1, 2}, platform::Progress({}, &stop),
                                     [&](const platform::page_content::Page&) {
                                         ++taken;
                                         // Set while the first page is being handed over, so the
                                         // stop falls between two pages. A count of 1 afterwards
                                         // shows that page 1 was not delivered.
                                         stop = true;
                                     }),
                 platform::Cancelled);
    EXPECT_EQ(taken, 1);
    // The document is not usable again after a stop, even for page 0, which it had already given.
    // ADD_FAILURE does not throw, so it cannot end up in the catch below.
    try {
        document.page(0);
        ADD_FAILURE() << "read after the stop";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the page reader was stopped");
    }
}

TEST_F(PageReader, FailuresComeBackWithTheirDescription) {
    const QString text = write("text.pdf", "not a pdf");
    for (const QString& path : {folder.filePath("missing.pdf"), text}) {
        std::string expected;
        // The wording is taken from opening the same path in this process, so the child's error
        // must match it whatever it says.
        try {
            reader::PageDocument::open(path);
        } catch (const std::runtime_error& error) {
            expected = error.what();
        }
        try {
            platform::page_reader::Document::open(path);
            ADD_FAILURE() << path.toStdString() << " opened";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), expected);
        }
    }
    const auto document =
        platform::page_reader::Document::open(write("two.pdf", fixtures::labelled_pdf(2)));
    // Two pages make 0 and 1 the valid indexes, so -1 and 2 are the nearest wrong ones on either
    // side. The read of page 1 afterwards shows that a refused index leaves the document usable.
    EXPECT_THROW(document.page(-1), std::out_of_range);
    EXPECT_THROW(document.page(2), std::out_of_range);
    EXPECT_NO_THROW(document.page(1));
}

// One way for the child to go wrong: the value for Hook, the limits to open with, and the exact
// error expected.
struct Overrun {
    const char* hook;
    Limits limits;
    std::string message;
};

TEST_F(PageReader, AChildThatOverrunsALimitIsEndedAndThePageFailsWithWhy) {
    const QString path = write("two.pdf", fixtures::labelled_pdf(2));
    // The time limit is 3 seconds and the memory limit 64 << 20, which is 67,108,864 bytes or 64
    // MiB. Each case sets one limit and leaves the rest at their defaults; "die" sets none.
    for (const Overrun& overrun :
         {Overrun{"sleep", {.time = 3s}, "the page could not be read in time"},
          Overrun{"allocate",
                  {.memory = std::size_t{64} << 20},
                  "the page could not be read within the memory limit"},
          Overrun{"die", {}, "the page could not be read: the page reader ended unexpectedly"}}) {
        const Hook hook(overrun.hook);
        const auto document =
            platform::page_reader::Document::open(path, {.limits = overrun.limits});
        // Opening and counting pages succeed under each hook, so the failure belongs to reading a
        // page.
        EXPECT_EQ(document.page_count(), 2) << overrun.hook;
        // Page 1 is asked for after page 0 has failed, and must give the same reason again.
        for (int page : {0, 1}) {
            try {
                document.page(page);
                ADD_FAILURE() << overrun.hook << " read page " << page;
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(error.what(), overrun.message) << overrun.hook;
            }
        }
    }
}

TEST_F(PageReader, TableExtractionReadsItsPagesThroughTheChild) {
    const QString path = scenes_pdf();
    // Reads page 1 without a hook first, so that the failure below can be put down to the hook and
    // not to the page.
    EXPECT_FALSE(tables::engine::read_tables(path, "1").empty());
    const Hook hook("die");
    try {
        tables::engine::read_tables(path, "1");
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "the page could not be read: the page reader ended unexpectedly");
    }
}

} // namespace
