/*
 * Checks the parts of a PDF that lie outside its page contents: the structure tree, layers,
 * attachments, opening view and access restrictions. Sources come from fixtures, sometimes altered
 * in memory with qpdf first, then go through deletion, merging or replacement.
 * fixtures::kept_parts turns the written file into strings and counts, and the tests compare these
 * with expected lists. For restrictions, fixtures::protection_of does the reading instead.
 */
#include "pages/merge_files.h"
#include "pages/page_deletion.h"
#include "pages/page_replacement.h"
#include "platform/pdf_document.h"
#include "tests/pages/page_folder.h"
#include "tests/support/document_survey.h"
#include "tests/support/kept_parts_pdf.h"
#include "tests/support/pdf_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <qpdf/QPDF.hh>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The check's output is added to the failure message, so a non-zero status can be understood from
// the test log.
void expect_clean(const QString& path) {
    const auto check = fixtures::qpdf_check(path);
    EXPECT_EQ(check.status, 0) << check.output;
}

struct KeptCase {
    const char* name;
    pages::DeletionRanges ranges;
    // The numbers after @ are output pages, so p3:P@2 is an element that now lies on page 2, and
    // -:Custom@2,3 spans two pages. Nothing follows @ when the element has no page of its own.
    Strings elements;
    Strings attachments;
    // Counted from 1; 0 means the page the source opens at was deleted and no opening page is
    // left.
    int open_page;
};

void PrintTo(const KeptCase& example, std::ostream* out) {
    *out << example.name;
}

class DeletionKeepsParts : public testing::TestWithParam<KeptCase> {
  protected:
    PageFolder folder_;
};

TEST_P(DeletionKeepsParts, StructureOfKeptPagesLayersAttachmentsAndOpeningView) {
    const auto& example = GetParam();
    auto source =
        platform::pdf::Document::open(folder_.file("parts.pdf", fixtures::kept_parts_pdf()));
    const QString output = folder_.path("parts_Updated.pdf");
    pages::write_kept_pages(source, example.ranges, output);
    const auto parts = fixtures::kept_parts(output);
    EXPECT_EQ(parts.elements, example.elements);
    // Faults are compared as a list rather than by count, so a failure shows what was found.
    EXPECT_EQ(parts.faults, Strings{});
    EXPECT_EQ(parts.language, "en-GB");
    EXPECT_TRUE(parts.marked);
    EXPECT_EQ(parts.hidden_layers, Strings{"Hidden"});
    EXPECT_EQ(parts.unlisted_layers, 0);
    EXPECT_EQ(parts.attachments, example.attachments);
    EXPECT_EQ(parts.open_page, example.open_page);
    EXPECT_EQ(parts.page_mode, "UseOutlines");
    EXPECT_EQ(parts.page_layout, "TwoColumnLeft");
    EXPECT_TRUE(parts.has_viewer_preferences);
    expect_clean(output);
}

// The source has four pages. Without the second, p2 and its Link vanish, pages 3 and 4 become 2
// and 3, and Custom moves from 3,4 to 2,3. Without the third, Custom stays but covers only old
// page 4, now page 3. The sheet.csv attachment belongs to page 4, so it goes only when the last
// two pages do.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DeletionKeepsParts,
    testing::Values(KeptCase{"SecondPage",
                             {{1, 1}, {}, {}},
                             {"-:Document@", "p1:P@1", "p3:P@2", "-:Custom@2,3", "p4:P@3"},
                             {"notes.txt", "page 3: sheet.csv"},
                             0},
                    KeptCase{"LastTwoPages",
                             {{2, 3}, {}, {}},
                             {"-:Document@", "p1:P@1", "p2:P@2", "-:Link@2"},
                             {"notes.txt"},
                             2},
                    KeptCase{
                        "ThirdPage",
                        {{2, 2}, {}, {}},
                        {"-:Document@", "p1:P@1", "p2:P@2", "-:Link@2", "-:Custom@3", "p4:P@3"},
                        {"notes.txt", "page 3: sheet.csv"},
                        2}),
    [](const testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

// The four-page source is merged on both sides of a one-page file, so the second copy starts at
// page 6 and each of its page numbers is the first copy's plus 5.
TEST(MergeKeepsParts, OneTreeEveryLayerAndAttachmentAndTheFirstOpeningView) {
    PageFolder folder;
    const QString source = folder.file("parts.pdf", fixtures::kept_parts_pdf());
    const QString output = folder.path("MergedFile.pdf");
    pages::merge_files({source, folder.pdf("plain.pdf", 1), source}, output);
    const auto parts = fixtures::kept_parts(output);
    const Strings one_input = {"-:Document@", "p1:P@1",       "p2:P@2", "-:Link@2",
                               "p3:P@3",      "-:Custom@3,4", "p4:P@4"};
    // The plain page adds no element. The second copy's p1 to p4 become p1-2 to p4-2, so that they
    // stay distinct from the first copy's.
    Strings both = one_input;
    for (const auto& element : Strings{"-:Document@", "p1-2:P@6", "p2-2:P@7", "-:Link@7",
                                       "p3-2:P@8", "-:Custom@8,9", "p4-2:P@9"})
        both.push_back(element);
    EXPECT_EQ(parts.elements, both);
    EXPECT_EQ(parts.faults, Strings{});
    // Layers are not joined by name: each copy brings its own pair, and Hidden stays hidden in
    // both.
    EXPECT_EQ(parts.layers, (Strings{"Shown", "Hidden", "Shown", "Hidden"}));
    EXPECT_EQ(parts.hidden_layers, (Strings{"Hidden", "Hidden"}));
    EXPECT_EQ(parts.unlisted_layers, 0);
    // The document-level notes.txt needs a second name, while the sheets keep theirs because they
    // hang on different pages, 4 and 4 + 5 = 9.
    EXPECT_EQ(parts.attachments,
              (Strings{"notes-2.txt", "notes.txt", "page 4: sheet.csv", "page 9: sheet.csv"}));
    EXPECT_EQ(parts.open_page, 2);
    EXPECT_EQ(parts.page_mode, "UseOutlines");
    expect_clean(output);
}

TEST(MergeKeepsParts, ATypeAnotherInputMapsToAnotherRoleIsRenamedInThatInput) {
    PageFolder folder;
    const std::string parts_pdf = fixtures::kept_parts_pdf();
    QPDF other;
    // qpdf reads from this buffer without taking ownership, so parts_pdf must outlive other.
    other.processMemoryFile("other", parts_pdf.data(), parts_pdf.size());
    // Object handles refer to shared objects, so replacing the key at the end of this chain
    // changes the document itself.
    other.getRoot()
        .getKey("/StructTreeRoot")
        .getKey("/RoleMap")
        .replaceKey("/Custom", QPDFObjectHandle::newName("/Para"));
    const QString output = folder.path("MergedFile.pdf");
    pages::merge_files({folder.file("parts.pdf", parts_pdf),
                        folder.file("other.pdf", fixtures::write_to_memory(other))},
                       output);
    const auto parts = fixtures::kept_parts(output);
    EXPECT_EQ(parts.roles,
              (std::map<std::string, std::string>{{"/Custom", "/Span"}, {"/Custom-2", "/Para"}}));
    // The same type name now stands for two roles, so the first input keeps Custom and the
    // second's elements use Custom-2. Their pages are 3 + 4 = 7 and 4 + 4 = 8.
    EXPECT_EQ(std::count(parts.elements.begin(), parts.elements.end(), "-:Custom@3,4"), 1);
    EXPECT_EQ(std::count(parts.elements.begin(), parts.elements.end(), "-:Custom-2@7,8"), 1);
    EXPECT_EQ(parts.faults, Strings{});
}

TEST(ReplacementKeepsParts, TheTreeLosesTheReplacedPagesElementsAndTakesInTheNewPages) {
    PageFolder folder;
    const QString base_path = folder.file("parts.pdf", fixtures::kept_parts_pdf());
    auto base = platform::pdf::Document::open(base_path);
    auto replacement =
        platform::pdf::Document::open(folder.file("other.pdf", fixtures::kept_parts_pdf()));
    // b1 r3 b3 b4
    pages::apply_replacement(base, replacement, {{false, 0}, {true, 2}, {false, 2}, {false, 3}});
    pages::write_in_place(base, base_path);
    const auto parts = fixtures::kept_parts(base_path);
    // The base's elements come first, without p2 and the Link of the replaced page. The new page
    // follows under a Document of its own; its p3 is renamed because the base has one, and its
    // Custom covers page 2 alone since r4 was not taken.
    EXPECT_EQ(parts.elements, (Strings{"-:Document@", "p1:P@1", "p3:P@3", "-:Custom@3,4", "p4:P@4",
                                       "-:Document@", "p3-2:P@2", "-:Custom@2"}));
    EXPECT_EQ(parts.faults, Strings{});
    EXPECT_EQ(parts.language, "en-GB");
    expect_clean(base_path);
}

} // namespace

namespace {

// What both restriction tests expect of the output: still encrypted, with printing and changes
// refused.
const fixtures::Protection restricted{.encrypted = true, .printing = false, .changes = false};

TEST(RestrictedSourceKeepsItsRestrictions, Deletion) {
    PageFolder folder;
    auto source = platform::pdf::Document::open(
        folder.file("owned.pdf", fixtures::restricted_pdf(fixtures::labelled_pdf(3))));
    const QString output = folder.path("owned_Updated.pdf");
    pages::write_kept_pages(source, {{1, 1}, {}, {}}, output);
    EXPECT_EQ(fixtures::protection_of(output), restricted);
    EXPECT_EQ(fixtures::shown_page_numbers(output), (std::vector<int>{1, 3}));
}

// The first input has no restrictions, so the output must take those of the second; being first in
// the list does not decide it.
TEST(RestrictedSourceKeepsItsRestrictions, MergeTakesTheFirstRestrictedInputs) {
    PageFolder folder;
    const QString output = folder.path("MergedFile.pdf");
    pages::merge_files(
        {folder.pdf("plain.pdf", 1),
         folder.file("owned.pdf", fixtures::restricted_pdf(fixtures::labelled_pdf(2)))},
        output);
    EXPECT_EQ(fixtures::protection_of(output), restricted);
    EXPECT_EQ(fixtures::shown_page_numbers(output), (std::vector<int>{1, 1, 2}));
    // Merging only the plain file over the same output must give an unencrypted file that allows
    // both, so nothing carries over from the restricted one it replaces.
    pages::merge_files({folder.pdf("plain.pdf", 1)}, output);
    EXPECT_EQ(fixtures::protection_of(output), (fixtures::Protection{false, true, true}));
}

} // namespace

namespace {

TEST(OpeningView, AnOpenActionNamingItsPageByNumberLeadsToThatPagesCopy) {
    const std::string parts = fixtures::kept_parts_pdf();
    QPDF pdf;
    pdf.processMemoryFile("parts", parts.data(), parts.size());
    // A page given as a number counts from 0, so this opens at page 3. Once index 1 is deleted
    // that page is the output's second. Copied unchanged, the 2 would point to the output's third
    // page, which was page 4.
    pdf.getRoot().replaceKey("/OpenAction", QPDFObjectHandle::parse("[ 2 /Fit ]"));
    PageFolder folder;
    auto source =
        platform::pdf::Document::open(folder.file("numbered.pdf", fixtures::write_to_memory(pdf)));
    const QString output = folder.path("numbered_Updated.pdf");
    pages::write_kept_pages(source, {{1, 1}, {}, {}}, output);
    EXPECT_EQ(fixtures::kept_parts(output).open_page, 2);
}

} // namespace
