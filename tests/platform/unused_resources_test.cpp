/*
 * Compares the removal of unused page resources with qpdf's own, then checks the scan of page
 * content by itself. For the comparison the same two-page document is built twice, the first page
 * of one is pruned by qpdf and that of the other by UnusedResources, and the resources of both
 * pages must come out alike. The scan cases pass content straight to scan_content_names, which
 * returns the names it found, or nothing where the content is left to qpdf.
 */
#include "platform/content_names.h"
#include "platform/page_resources.h"

#include <gtest/gtest.h>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::pdf::scan_content_names;

// A page's content (its streams) beside a page that shares its resources.
struct ContentCase {
    const char* name;
    std::vector<std::string> streams;
};

void PrintTo(const ContentCase& content, std::ostream* out) {
    *out << content.name;
}

// Two pages sharing one resource dictionary of three fonts, two images and a graphics state;
// the first page draws with `streams`.
std::shared_ptr<QPDF> shared_resources_document(const std::vector<std::string>& streams) {
    auto pdf = std::make_shared<QPDF>();
    // Some cases hold malformed content, and qpdf would otherwise print its warnings about it
    // among the test output.
    pdf->setSuppressWarnings(true);
    pdf->emptyPDF();
    const auto indirect = [&](const std::string& text) {
        return pdf->makeIndirectObject(QPDFObjectHandle::parse(text));
    };
    auto fonts = QPDFObjectHandle::newDictionary();
    for (const auto* name : {"/F1", "/F2", "/F3"})
        fonts.replaceKey(name, indirect("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    auto images = QPDFObjectHandle::newDictionary();
    for (const auto* name : {"/Im1", "/Im2"}) {
        auto image = QPDFObjectHandle::newStream(pdf.get(), std::string(3, '\x7f'));
        image.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(1));
        image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(1));
        images.replaceKey(name, image);
    }
    // Being indirect, this one dictionary is what both pages refer to. Pruning that edited it in
    // place for the first page would take the same entries from the second.
    auto resources = indirect("<< /ExtGState << /G1 << /CA 0.5 >> >> >>");
    resources.replaceKey("/Font", fonts);
    resources.replaceKey("/XObject", images);
    QPDFPageDocumentHelper pages(*pdf);
    for (int page = 0; page < 2; ++page) {
        auto contents = QPDFObjectHandle::newArray();
        // The first page gets one content stream for each string of the case; the second has a
        // single stream that names only /F1.
        for (const auto& stream : page == 0 ? streams : std::vector<std::string>{"/F1 9 Tf"})
            contents.appendItem(QPDFObjectHandle::newStream(pdf.get(), stream));
        auto dictionary = indirect("<< /Type /Page /MediaBox [0 0 200 200] >>");
        dictionary.replaceKey("/Resources", resources);
        dictionary.replaceKey("/Contents", contents);
        // The false appends the page. With true each page would go to the front, and the one
        // drawing with `streams` would end up last.
        pages.addPage(QPDFPageObjectHelper(dictionary), false);
    }
    return pdf;
}

// unparseResolved writes out the dictionary itself. Plain unparse would give just an object
// reference for an indirect one, and that says nothing about which entries are left.
std::string first_page_resources(QPDF& pdf) {
    return QPDFPageDocumentHelper(pdf)
        .getAllPages()
        .front()
        .getObjectHandle()
        .getKey("/Resources")
        .unparseResolved();
}

class UnusedResources : public testing::TestWithParam<ContentCase> {};

// The light pass leaves each page exactly as qpdf's own pruning does, whether it reads the
// content itself or hands it to qpdf.
TEST_P(UnusedResources, LeaveThePageAsQpdfDoes) {
    auto by_qpdf = shared_resources_document(GetParam().streams);
    auto ours = shared_resources_document(GetParam().streams);
    QPDFPageDocumentHelper(*by_qpdf).getAllPages().front().removeUnreferencedResources();
    auto page = QPDFPageDocumentHelper(*ours).getAllPages().front();
    platform::pdf::UnusedResources().drop_from(page);
    EXPECT_EQ(first_page_resources(*ours), first_page_resources(*by_qpdf));
    // The second page was not pruned, but it shares the dictionary, so its entries show whether
    // pruning the first page reached it.
    EXPECT_EQ(QPDFPageDocumentHelper(*ours)
                  .getAllPages()
                  .back()
                  .getObjectHandle()
                  .getKey("/Resources")
                  .unparseResolved(),
              QPDFPageDocumentHelper(*by_qpdf)
                  .getAllPages()
                  .back()
                  .getObjectHandle()
                  .getKey("/Resources")
                  .unparseResolved());
}

// The broken and unusual contents matter as much as the plain ones. In EscapedName, #33 is the
// character code of 3, so /F#33 means /F3. In StreamsJoined a name and its operator lie in
// different streams: /F2 ends the first and its Tf comes in the second, so the streams have to be
// read as one content. The names inside a string or a comment are not uses of a font.
INSTANTIATE_TEST_SUITE_P(
    Contents, UnusedResources,
    testing::Values(ContentCase{"FontAndImage", {"BT /F1 12 Tf (Hello) Tj ET q /Im1 Do Q"}},
                    ContentCase{"EscapedName", {"BT /F#33 9 Tf (a) Tj ET"}},
                    ContentCase{"NameInString", {"BT (/F2 1 Tf) Tj /F1 1 Tf ET"}},
                    ContentCase{"NameInComment", {"% /F2 1 Tf\n/F1 1 Tf"}},
                    ContentCase{"NameInArray", {"[/F2] TJ /Im2 Do"}},
                    ContentCase{"MarkedContent", {"/P <</MCID 0 /F2 1>> BDC /F1 1 Tf EMC"}},
                    ContentCase{"NameBeforeOtherOperator", {"/F2 BMC 12 Tf EMC"}},
                    ContentCase{"GraphicsState", {"/G1 gs /F3 1 Tf"}},
                    ContentCase{"UnknownFont", {"/F9 12 Tf /F1 1 Tf"}},
                    ContentCase{"InlineImage", {"BI /W 1 /H 1 /BPC 8 /CS /G ID x EI /F1 1 Tf"}},
                    ContentCase{"StrayParenthesis", {"/F1 1 Tf ) /Im1 Do"}},
                    ContentCase{"DictionaryKeyNotAName", {"/P << 1 2 >> BDC /F1 1 Tf EMC"}},
                    ContentCase{"UnclosedArray", {"/F1 1 Tf [ /Im1 Do"}},
                    ContentCase{"StreamsJoined", {"/F2", "1 Tf /Im2", "Do"}},
                    ContentCase{"Empty", {""}}),
    [](const testing::TestParamInfo<ContentCase>& info) { return info.param.name; });

// What the pass reads itself and what it leaves to qpdf.
struct ScanCase {
    const char* name;
    const char* content;
    std::optional<std::set<std::string>> resources; // none: left to qpdf
};

void PrintTo(const ScanCase& scan, std::ostream* out) {
    *out << scan.name;
}

class ContentNames : public testing::TestWithParam<ScanCase> {};

TEST_P(ContentNames, AreTheNamesBeforeResourceOperators) {
    const auto names = scan_content_names(GetParam().content);
    // Stops the test when only one side has a value, so the expected set is not dereferenced below
    // while it is empty.
    ASSERT_EQ(names.has_value(), GetParam().resources.has_value());
    if (names) {
        EXPECT_EQ(names->resources, *GetParam().resources);
    }
}

// In the first case /k is missing from the expected set, because BMC takes a tag and no resource.
// In the second the escaped parenthesis keeps the string open, so /x is text, and #20 is a space,
// which makes the name "/y z". The nullopt cases have to be given up as a whole, even where a good
// name was seen: G is no hex digit, /A has no value to go with it, and a number of 22 digits does
// not fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Contents, ContentNames,
    testing::Values(
        ScanCase{"EveryResourceOperator",
                 "/a CS /b cs /c gs /d 1 Tf /e SCN /f scn /g <<>> BDC /h DP /i sh /j Do /k BMC",
                 std::set<std::string>{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i", "/j"}},
        ScanCase{"HexStringAndEscapes", "<41 42> Tj (a\\) /x) Tj /y#20z Do",
                 std::set<std::string>{"/y z"}},
        ScanCase{"InlineImage", "BI /W 1 ID x EI", std::nullopt},
        ScanCase{"StrayHash", "/F#G1 1 Tf", std::nullopt},
        ScanCase{"NullInName", "/F#00 1 Tf", std::nullopt},
        ScanCase{"Brace", "{ /F1 1 Tf }", std::nullopt},
        ScanCase{"BadHexString", "<4G> Tj", std::nullopt},
        ScanCase{"UnclosedString", "(abc Tj", std::nullopt},
        ScanCase{"OddDictionary", "/P << /A >> BDC", std::nullopt},
        ScanCase{"RepeatedKey", "/P << /A 1 /A 2 >> BDC", std::nullopt},
        ScanCase{"HugeNumber", "1234567890123456789012 0 Td", std::nullopt}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

} // namespace
