#include "pages/merge_files.h"
#include "pages/page_deletion.h"
#include "pages/page_replacement.h"
#include "pages/replacement_mapping.h"
#include "platform/pdf_document.h"
#include "split/split_run.h"
#include "tests/split/rendered_pages.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/shared_resources_pdf.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

constexpr int image_bytes = 20000;

// A page operation on documents whose pages share one resource dictionary.
struct Operation {
    const char* name;
    bool outside_drawers; // the source also draws with resources its contents do not name
    // Writes the output from the source at `source` (a copy of it too where one is needed);
    // returns its path.
    std::function<QString(const QTemporaryDir&, const QString& source)> run;
    std::vector<int> shown_source_pages; // the output's pages, as source pages from 1
    int images;                          // the images the output holds
};

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

QString copy_of(const QTemporaryDir& folder, const QString& source, const QString& name) {
    const QString path = folder.filePath(name);
    fixtures::write_file(path, fixtures::read_file(source));
    return path;
}

QString delete_second_and_third(const QTemporaryDir& folder, const QString& source) {
    const QString output = folder.filePath("kept.pdf");
    const pages::RangeBounds second_and_third{1, 2};
    auto document = platform::pdf::Document::open(source);
    pages::write_kept_pages(document, {second_and_third, second_and_third, second_and_third},
                            output);
    return output;
}

QString merge_twice(const QTemporaryDir& folder, const QString& source) {
    const QString output = folder.filePath("merged.pdf");
    pages::merge_files({source, copy_of(folder, source, "again.pdf")}, output);
    return output;
}

// Pages 1-2 of the base replaced by pages 3-4 of `replacement_path`; returns the base's path.
QString replace_first_two(const QString& base_path, const QString& replacement_path) {
    auto base = platform::pdf::Document::open(base_path);
    auto replacement = platform::pdf::Document::open(replacement_path);
    pages::apply_replacement(base, replacement,
                             pages::replacement_mapping({.start = 1, .end = 2, .from = 3, .to = 4},
                                                        base.page_count(),
                                                        replacement.page_count()));
    pages::write_in_place(base, base_path);
    return base_path;
}

class KeptResources : public testing::TestWithParam<Operation> {
  protected:
    QTemporaryDir folder_;
};

// The source: 6 pages over 8 images, each page showing one of its own (Im0, Im1, Im2, Im4,
// Im5, Im6).
TEST_P(KeptResources, OutputHoldsOnlyWhatItsPagesDrawAndRendersAsBefore) {
    const auto& operation = GetParam();
    const QString source = folder_.filePath("source.pdf");
    fixtures::write_file(
        source, fixtures::shared_resources_pdf(6, 8, image_bytes, operation.outside_drawers));
    const auto source_pages = split_test::rendered_pages(source);
    const QString output = operation.run(folder_, source);

    const auto rendered = split_test::rendered_pages(output);
    ASSERT_EQ(rendered.size(), operation.shown_source_pages.size());
    for (size_t i = 0; i < rendered.size(); ++i) {
        SCOPED_TRACE("output page " + std::to_string(i + 1));
        EXPECT_EQ(rendered[i],
                  source_pages[static_cast<size_t>(operation.shown_source_pages[i] - 1)]);
    }
    EXPECT_EQ(fixtures::image_count(fixtures::read_file(output)), operation.images);
}

INSTANTIATE_TEST_SUITE_P(
    PageOperations, KeptResources,
    testing::Values(
        // Page 1 keeps Im0 and ImForm; pages 4 to 6 show three more.
        Operation{"DeleteKeepsFirstAndLastThree", true, delete_second_and_third, {1, 4, 5, 6}, 5},
        Operation{"DeleteKeepingOutsideDrawersWhole",
                  true,
                  [](const QTemporaryDir& folder, const QString& source) {
                      const QString output = folder.filePath("kept.pdf");
                      const pages::RangeBounds fourth_to_sixth{3, 5};
                      auto document = platform::pdf::Document::open(source);
                      pages::write_kept_pages(
                          document, {fourth_to_sixth, fourth_to_sixth, fourth_to_sixth}, output);
                      return output;
                  },
                  {1, 2, 3},
                  11},
        // Each source brings the six images its pages show.
        Operation{"MergeOfTwoFiles", false, merge_twice, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}, 12},
        // The base keeps the images of its pages 3 to 6, the replacement brings its own two.
        Operation{"ReplaceFromAnotherFile",
                  false,
                  [](const QTemporaryDir& folder, const QString& source) {
                      return replace_first_two(copy_of(folder, source, "base.pdf"), source);
                  },
                  {3, 4, 3, 4, 5, 6},
                  6},
        // Pages of the base's own file draw with the images the base holds already.
        Operation{"ReplaceFromTheBaseItself",
                  false,
                  [](const QTemporaryDir& folder, const QString& source) {
                      const QString base = copy_of(folder, source, "base.pdf");
                      return replace_first_two(base, base);
                  },
                  {3, 4, 3, 4, 5, 6},
                  4}),
    [](const auto& info) { return std::string(info.param.name); });

// Every part of a split into single pages holds the images of its page only, unless the page
// draws with resources its contents do not name. A name the form XObject of the shared
// dictionary uses without defining it (ImForm) stays on every page, as qpdf keeps it.
TEST(KeptResourcesOfParts, EachPartHoldsItsOwnPagesImages) {
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    fixtures::write_file(path, fixtures::shared_resources_pdf(6, 8, image_bytes, true));
    const auto source_pages = split_test::rendered_pages(path);
    auto source = split::Source::open(path);
    const std::vector<int> images = {2, 11, 11, 2, 2, 2};
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE("part " + std::to_string(number));
        const QString part = split::part_path(path, number);
        split::write_part(source, {.first = number - 1, .count = 1}, part);
        const auto rendered = split_test::rendered_pages(part);
        ASSERT_EQ(rendered.size(), 1u);
        EXPECT_EQ(rendered[0], source_pages[static_cast<size_t>(number - 1)]);
        EXPECT_EQ(fixtures::image_count(fixtures::read_file(part)),
                  images[static_cast<size_t>(number - 1)]);
    }
}

} // namespace
