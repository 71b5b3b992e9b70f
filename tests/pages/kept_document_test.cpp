/*
 * Checks that jumps, names, page labels, bookmarks, fields and the title survive merging, deletion
 * and page replacement. The KeptDocument fixture writes linked PDFs into a folder, each test runs
 * one of the pages operations on them, and fixtures::survey reads the result back for comparison.
 * Expectations come from fixtures::expected_survey where the kept pages follow a plain pattern,
 * and are spelled out where names clash or structures loop. Outputs are also put through qpdf's
 * check by expect_clean.
 */
#include "pages/merge_files.h"
#include "pages/page_deletion.h"
#include "pages/page_replacement.h"
#include "platform/pdf_document.h"
#include "tests/pages/page_folder.h"
#include "tests/support/document_survey.h"
#include "tests/support/linked_pdf.h"
#include "tests/support/looping_pdf.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using fixtures::Bookmark;
using fixtures::Jump;
using fixtures::KeptSource;

// Prints the check's own output on failure. EXPECT does not end the test, so later comparisons
// still run.
void expect_clean(const QString& path) {
    const auto check = fixtures::qpdf_check(path);
    EXPECT_EQ(check.status, 0) << check.output;
}

class KeptDocument : public testing::Test {
  protected:
    QString linked(const QString& name, const std::string& title) {
        return folder_.file(name, fixtures::linked_pdf(title));
    }
    PageFolder folder_;
};

TEST_F(KeptDocument, MergeKeepsEachInputsJumpsNamesLabelsAndFieldsAndTheFirstInfo) {
    const QString output = folder_.path("MergedFile.pdf");
    pages::merge_files({linked("a.pdf", "First"), linked("b.pdf", "Second")}, output);
    // The first three widgets belong to the first input and keep their names; those from index 3
    // on come from the second and gain +1.
    auto expected = fixtures::expected_survey(
        {{"First", {1, 2, 3, 4, 5, 6}, ""}, {"Second", {1, 2, 3, 4, 5, 6}, "-2"}});
    // The second input's fields are renamed as the form requires.
    for (size_t i = 3; i < expected.widgets.size(); ++i)
        expected.widgets[i].name += "+1";
    fixtures::expect_survey(fixtures::survey(output), expected);
    expect_clean(output);
}

// The linked input has six pages and its own labels, i to A-4. The two pages of the plain file
// have none, so they are labelled with their positions in the output, 7 and 8.
TEST_F(KeptDocument, MergeNumbersAnInputWithoutLabelsByItsPlace) {
    const QString output = folder_.path("MergedFile.pdf");
    pages::merge_files({linked("a.pdf", "First"), folder_.pdf("plain.pdf", 2)}, output);
    EXPECT_EQ(fixtures::survey(output).labels,
              std::vector<std::string>({"i", "ii", "A-1", "A-2", "A-3", "A-4", "7", "8"}));
    expect_clean(output);
}

struct DeletionCase {
    const char* name;
    // Inclusive ranges counted from 0, whereas kept lists source pages from 1.
    pages::DeletionRanges ranges;
    std::vector<int> kept;
};

void PrintTo(const DeletionCase& example, std::ostream* out) {
    *out << example.name;
}

// KeptDocument is a plain fixture, so the parameter has to come in through WithParamInterface.
class DeletionKeeps : public KeptDocument, public testing::WithParamInterface<DeletionCase> {};

TEST_P(DeletionKeeps, JumpsNamesLabelsFieldsAndMetadataOfTheKeptPages) {
    const auto& example = GetParam();
    auto source = platform::pdf::Document::open(linked("linked.pdf", "Linked"));
    const QString output = folder_.path("linked_Updated.pdf");
    pages::write_kept_pages(source, example.ranges, output);
    fixtures::expect_survey(fixtures::survey(output),
                            fixtures::expected_survey({{"Linked", example.kept, ""}}));
    expect_clean(output);
}

// Middle deletes indexes 2 to 3, that is pages 3 and 4, and leaves 1, 2, 5 and 6. The empty slots
// delete nothing, and neither does {-1, -1}, which must keep all six pages.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DeletionKeeps,
    testing::Values(DeletionCase{"Middle", {{2, 3}, {}, {}}, {1, 2, 5, 6}},
                    DeletionCase{"FirstAndLast", {{0, 0}, {5, 5}, {}}, {2, 3, 4, 5}},
                    DeletionCase{"EveryOther", {{1, 1}, {3, 3}, {5, 5}}, {1, 3, 5}},
                    DeletionCase{"Nothing", {{-1, -1}, {}, {}}, {1, 2, 3, 4, 5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptDocument, InsertedPagesKeepTheirOwnNamesWithoutTakingTheBases) {
    const QString base_path = linked("base.pdf", "Base");
    auto base = platform::pdf::Document::open(base_path);
    auto replacement = platform::pdf::Document::open(linked("replacement.pdf", "Replacement"));
    // b1 b2 b3 r4 r5 r6
    std::vector<pages::PageSource> mapping{{false, 0}, {false, 1}, {false, 2},
                                           {true, 3},  {true, 4},  {true, 5}};
    pages::apply_replacement(base, replacement, mapping);
    // Writes over the very file the base was opened from, so the survey below must come after it.
    pages::write_in_place(base, base_path);

    const auto found = fixtures::survey(base_path);
    // The base's jumps lead to their places; r4's jump to r2 and r6's to r1 are gone, and r5's
    // jump to the name /middle leads to r4 under a name of its own.
    EXPECT_EQ(found.links, std::vector<Jump>({{1, 6}, {2, 6}, {5, 4}}));
    // Both documents define the same names. The base's keep theirs and lead to the same positions
    // as before, even where an inserted page now stands: last still leads to page 6. The
    // replacement's get -2, and its intro is absent because r1 was not taken.
    EXPECT_EQ(found.names,
              (std::map<std::string, int>{
                  {"intro", 1}, {"last", 6}, {"/middle", 4}, {"last-2", 6}, {"/middle-2", 4}}));
    // Labels go by position, so the base's sequence stays whole although half its pages were
    // exchanged.
    EXPECT_EQ(found.labels, fixtures::linked_facts().labels);
    EXPECT_EQ(found.info_title, "Base");
    EXPECT_EQ(found.bookmarks.size(), fixtures::linked_facts().bookmarks.size());
    expect_clean(base_path);
}

TEST_F(KeptDocument, BookmarksAndNamesThatLoopAreEachCarriedOnce) {
    const QString looping = folder_.file("looping.pdf", fixtures::looping_pdf());
    // Each entry holds depth, title and page. C and D sit one level below A.
    const std::vector<Bookmark> once{{0, "A", 1}, {1, "C", 3}, {1, "D", 3}, {0, "B", 2}};

    const QString merged = folder_.path("MergedFile.pdf");
    pages::merge_files({looping}, merged);
    const auto found = fixtures::survey(merged);
    EXPECT_EQ(found.bookmarks, once);
    EXPECT_EQ(found.names, (std::map<std::string, int>{{"loop", 3}}));
    expect_clean(merged);

    auto source = platform::pdf::Document::open(looping);
    const QString deleted = folder_.path("looping_Updated.pdf");
    // Deletes page 2, which takes B with it and moves page 3 to page 2, so C and D now lead there.
    pages::write_kept_pages(source, {{1, 1}, {}, {}}, deleted);
    EXPECT_EQ(fixtures::survey(deleted).bookmarks,
              std::vector<Bookmark>({{0, "A", 1}, {1, "C", 2}, {1, "D", 2}}));
    expect_clean(deleted);
}

} // namespace
