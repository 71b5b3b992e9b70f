/*
 * Runs page operations on a PDF with a deeply nested structure tree and outline, and checks that
 * both chains arrive at full depth. Each operation is a function from a source path to an output
 * path, paired with several depths to make the cases. The test opens the output with qpdf,
 * measures each chain with chain_length and goes to its last dictionary with chain_end to see
 * where it points.
 */
#include "pages/merge_files.h"
#include "pages/page_deletion.h"
#include "pages/page_replacement.h"
#include "platform/pdf_document.h"
#include "split/split_run.h"
#include "tests/support/deep_pdf.h"
#include "tests/support/pdf_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <set>
#include <string>

namespace {

using Handle = QPDFObjectHandle;

// A page operation that writes, from the file at `source`, a file at `output` whose first page
// is the source's first.
struct Operation {
    const char* name;
    std::function<void(const QString& source, const QString& output)> run;
};

const Operation operations[] = {
    {"Delete",
     [](const QString& source, const QString& output) {
         auto document = platform::pdf::Document::open(source);
         pages::write_kept_pages(document, {{1, 1}, {}, {}}, output);
     }},
    {"Merge",
     [](const QString& source, const QString& output) {
         pages::merge_files({source, source}, output);
     }},
    {"Split",
     [](const QString& source, const QString& output) {
         auto opened = split::Source::open(source);
         split::write_part(opened, {.first = 0, .count = 1}, output);
     }},
    {"Replace",
     [](const QString& source, const QString& output) {
         // The replacement is written in place, so the source is copied to output first and the
         // base is opened from that copy.
         QFile::copy(source, output);
         auto base = platform::pdf::Document::open(output);
         auto replacement = platform::pdf::Document::open(source);
         pages::apply_replacement(base, replacement, {{false, 0}, {true, 1}});
         pages::write_in_place(base, output);
     }},
};

// How many dictionaries follow one another from `top` through `key`, each counted once.
int chain_length(Handle top, const char* key) {
    // An object met before ends the walk, so a cycle can't hold it: a to b and back to a counts 2.
    // A top that is no dictionary counts 0.
    std::set<QPDFObjGen> seen;
    int length = 0;
    for (auto item = top; item.isDictionary() && seen.insert(item.getObjGen()).second;
         item = item.getKey(key))
        ++length;
    return length;
}

// The last dictionary of that chain.
Handle chain_end(Handle top, const char* key) {
    std::set<QPDFObjGen> seen;
    auto item = top;
    // A top with no dictionary under the key is itself the end. This is a loop and not a
    // recursion, so depth costs the test no stack either.
    while (item.getKey(key).isDictionary() && seen.insert(item.getObjGen()).second)
        item = item.getKey(key);
    return item;
}

struct DeepCase {
    Operation operation;
    int depth;
};

class DeepTrees : public testing::TestWithParam<DeepCase> {};

// A structure tree or an outline as deep as a file makes it is carried whole, without the walk
// running out of stack.
TEST_P(DeepTrees, AreCarriedWholeByEveryPageOperation) {
    const auto& [operation, depth] = GetParam();
    QTemporaryDir folder;
    const QString source = folder.filePath("deep.pdf");
    fixtures::write_file(source, fixtures::deep_pdf(depth));
    const QString output = folder.filePath("out.pdf");
    operation.run(source, output);

    QPDF pdf;
    pdf.processFile(output.toStdString().c_str());
    auto first_page = QPDFPageDocumentHelper(pdf).getAllPages().front().getObjectHandle();
    auto tops = pdf.getRoot().getKey("/StructTreeRoot").getKey("/K");
    // /K may hold one child directly or an array of children; both forms lead to the same top
    // element.
    auto top = tops.isArray() ? tops.getArrayItem(0) : tops;
    EXPECT_EQ(chain_length(top, "/K"), depth);
    auto deepest = chain_end(top, "/K");
    // The chain ends at a number instead of a dictionary, and that last link to the page's content
    // has to survive too.
    EXPECT_EQ(deepest.getKey("/K").unparse(), "0");
    // Both numbers are read from the output, so equality means the element points to the page that
    // is really in its page tree and not to a second copy.
    EXPECT_EQ(deepest.getKey("/Pg").getObjGen(), first_page.getObjGen());

    auto bookmarks = pdf.getRoot().getKey("/Outlines").getKey("/First");
    EXPECT_EQ(chain_length(bookmarks, "/First"), depth);
    EXPECT_EQ(chain_end(bookmarks, "/First").getKey("/Dest").getArrayItem(0).getObjGen(),
              first_page.getObjGen());
}

std::vector<DeepCase> deep_cases() {
    std::vector<DeepCase> cases;
    // Four operations at three depths make twelve cases, with names like "Split_200".
    for (const auto& operation : operations)
        for (const int depth : {1, 200, 15000})
            cases.push_back({operation, depth});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Depths, DeepTrees, testing::ValuesIn(deep_cases()), [](const auto& info) {
    return std::string(info.param.operation.name) + "_" + std::to_string(info.param.depth);
});

} // namespace
