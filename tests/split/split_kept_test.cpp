/*
 * Checks that the parts of a split are whole documents in their own right. A fixture PDF is split
 * by page ranges or into a number of parts, and each part is read back. Its survey of jumps,
 * names, labels, fields and metadata must equal the one expected for its pages, and qpdf must find
 * nothing wrong. Separate tests cover an outline that loops and a source with restrictions.
 */
#include "app_core/job_outcome.h"
#include "split/split_pdf_job.h"
#include "split/split_run.h"
#include "tests/support/document_survey.h"
#include "tests/support/linked_pdf.h"
#include "tests/support/looping_pdf.h"
#include "tests/support/pdf_fixtures.h"

#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

// A part of a split and the pages of linked_pdf it must hold.
struct Part {
    // Counted from 1, as in the part's file name.
    int number;
    std::vector<int> pages;
};

struct SplitCase {
    const char* name;
    std::array<split::RangeEntries, 3> sets; // range mode when count is 0
    int count;
    std::vector<Part> parts;
};

void PrintTo(const SplitCase& example, std::ostream* out) {
    *out << example.name;
}

class SplitKeeps : public testing::TestWithParam<SplitCase> {
  protected:
    // The name follows from the source, linked.pdf: part 2 is linked_2_split.pdf.
    QString part(int number) const {
        return folder_.filePath("linked_" + QString::number(number) + "_split.pdf");
    }
    QTemporaryDir folder_;
};

TEST_P(SplitKeeps, EachPartsJumpsNamesLabelsFieldsAndMetadata) {
    const auto& example = GetParam();
    const QString path = folder_.filePath("linked.pdf");
    fixtures::write_file(path, fixtures::linked_pdf("Linked"));
    auto source = split::Source::open(path);
    // Range mode runs the whole job with its entries as text, as they would be typed; count mode
    // calls the split directly.
    if (example.count == 0) {
        const auto& sets = example.sets;
        app::run_rest(split::split_pdf::split_pdf({.source = path,
                                                   .parts = {},
                                                   .set1_from = sets[0].from,
                                                   .set1_to = sets[0].to,
                                                   .set2_from = sets[1].from,
                                                   .set2_to = sets[1].to,
                                                   .set3_from = sets[2].from,
                                                   .set3_to = sets[2].to},
                                                  {}),
                      {});
    } else
        split::split_by_count(source, example.count, [](int) {});
    for (const auto& [number, pages] : example.parts) {
        // Adds the part's number to any failure reported below.
        SCOPED_TRACE(number);
        fixtures::expect_survey(fixtures::survey(part(number)),
                                fixtures::expected_survey({{"Linked", pages, ""}}));
        const auto check = fixtures::qpdf_check(part(number));
        // qpdf ends with 0 if it has neither errors nor warnings, so a mere warning fails the test
        // as well.
        EXPECT_EQ(check.status, 0) << check.output;
    }
}

// The ranges overlap on purpose: page 4 goes into parts 1 and 2, and page 2 into parts 1 and 3, so
// each part needs its own copy. In count mode the six pages divide evenly, for example three parts
// of two pages.
INSTANTIATE_TEST_SUITE_P(
    Modes, SplitKeeps,
    testing::Values(SplitCase{"Ranges",
                              {{{"2", "4"}, {"4", "6"}, {"1", "2"}}},
                              0,
                              {{1, {2, 3, 4}}, {2, {4, 5, 6}}, {3, {1, 2}}}},
                    SplitCase{"Count", {}, 2, {{1, {1, 2, 3}}, {2, {4, 5, 6}}}},
                    SplitCase{"CountOfOne", {}, 1, {{1, {1, 2, 3, 4, 5, 6}}}},
                    SplitCase{"CountOfThree", {}, 3, {{1, {1, 2}}, {2, {3, 4}}, {3, {5, 6}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitOfALoopingOutline, CarriesEachBookmarkOnce) {
    QTemporaryDir folder;
    const QString path = folder.filePath("looping.pdf");
    fixtures::write_file(path, fixtures::looping_pdf());
    auto source = split::Source::open(path);
    split::split_by_count(source, 2, [](int) {}); // pages 1 and 2, then 3
    const auto found = fixtures::survey(folder.filePath("looping_1_split.pdf"));
    // Following the loop without noticing it would repeat bookmarks or not end at all; the first
    // part must list A and B once each.
    EXPECT_EQ(found.bookmarks, std::vector<fixtures::Bookmark>({{0, "A", 1}, {0, "B", 2}}));
    EXPECT_TRUE(found.names.empty());
}

} // namespace

namespace {

TEST(SplitOfARestrictedSource, KeepsItsRestrictionsInEveryPart) {
    QTemporaryDir folder;
    const QString path = folder.filePath("owned.pdf");
    fixtures::write_file(path, fixtures::restricted_pdf(fixtures::labelled_pdf(4)));
    auto source = split::Source::open(path);
    split::split_by_count(source, 2, [](std::int64_t) {});
    // Both parts must be encrypted and still refuse printing and changes, as a part without
    // encryption would drop the owner's restrictions.
    for (int number : {1, 2})
        EXPECT_EQ(fixtures::protection_of(split::part_path(path, number)),
                  (fixtures::Protection{.encrypted = true, .printing = false, .changes = false}));
}

} // namespace
