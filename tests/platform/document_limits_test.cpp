#include "platform/pdf_document.h"
#include "platform/pdf_error.h"
#include "tests/support/hostile_pdf.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using fixtures::HostileKind;

struct LimitCase {
    const char* name;
    HostileKind kind;
    int size;
    const char* refusal; // none: the pages are read
};

void PrintTo(const LimitCase& example, std::ostream* out) {
    *out << example.name;
}

class DocumentLimits : public testing::TestWithParam<LimitCase> {};

// The deepest structures let through are measured, not walked by the library; one level more
// is refused in words before the library's walk could exhaust the stack. The same for the
// annotations of a page, which cost memory by the piece when copied.
TEST_P(DocumentLimits, AreMeasuredBeforeThePagesAreRead) {
    const auto& example = GetParam();
    try {
        auto document = platform::pdf::Document::open_memory(
            fixtures::hostile_pdf(example.kind, example.size), "deep.pdf");
        EXPECT_EQ(document.pages().size(), 1u);
        EXPECT_EQ(example.refusal, nullptr);
    } catch (const platform::pdf::PdfError& error) {
        ASSERT_NE(example.refusal, nullptr) << error.what();
        EXPECT_EQ(std::string(error.what()), std::string(example.refusal) + ": deep.pdf");
    }
}

// Levels from the trailer to the first form: catalog, page tree root, its kids, the page, its
// resources, their forms; then four for each form (stream, dictionary, resources, forms).
constexpr int forms_within_limit = (100'000 - 6) / 4;

INSTANTIATE_TEST_SUITE_P(
    Limits, DocumentLimits,
    testing::Values(LimitCase{"page_tree_at_limit", HostileKind::page_tree, 999, nullptr},
                    LimitCase{"page_tree_past_limit", HostileKind::page_tree, 1'000,
                              "the page tree is nested too deeply (over 1,000 levels)"},
                    LimitCase{"forms_at_limit", HostileKind::form_chain, forms_within_limit,
                              nullptr},
                    LimitCase{"forms_past_limit", HostileKind::form_chain, forms_within_limit + 1,
                              "the document's objects are nested too deeply (over 100,000 levels)"},
                    LimitCase{"links_at_limit", HostileKind::link_crowd, 20'000, nullptr},
                    LimitCase{"links_past_limit", HostileKind::link_crowd, 20'001,
                              "page 1 holds too many annotations (over 20,000 annotations)"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

} // namespace
