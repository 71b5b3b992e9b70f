/*
 * Stamps small PDFs made in memory and checks the written result as a reader would see it. Most
 * tests follow one path: a fixture PDF is built, edited_pdf bends its page dictionaries, stamped()
 * writes the stamped file, and the probe functions render it, extract its text or count its
 * overlays. Positions are compared with stamp_geometry's own anchor, so these tests cover the
 * placing on real pages and not the arithmetic. The second half compares turned and cropped pages
 * pixel by pixel with an upright page of the shown size.
 */
#include "platform/pdf_document.h"
#include "platform/pdf_writer.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/watermark/pdf_probe.h"
#include "watermark/stamp.h"
#include "watermark/stamp_run.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <set>

namespace {

using probe::edited_pdf;
using Pages = std::vector<QPDFPageObjectHelper>;

std::string a4_pdf(int pages) {
    return fixtures::labelled_pdf({.pages = pages, .width = 595, .height = 842});
}

// Where the ink of a stamp lies: the anchor moved up along the turned text by half the
// capital height of Helvetica-Bold.
struct Point {
    double x, y;
};
Point expected_ink_centre(double pw, double ph, const QString& text) {
    // The width at 1 pt must come from the same text that is stamped, since it decides the font
    // size and with it the lift below.
    const auto g =
        watermark::stamp_geometry(pw, ph, watermark::prepare_stamp_text(text).base_width_1pt);
    // The anchor lies on the baseline, while the ink's centre is half a capital higher. Up along
    // text turned by the angle is (-sin, cos), so for SAMPLE on A4 the lift of 62.4 points moves
    // (324.97, 382.13) to about (274.0, 418.1).
    const double lift = 0.359 * g.font_size;
    return {g.anchor_x - g.sin_t * lift, g.anchor_y + g.cos_t * lift};
}

class StampPage : public testing::Test {
  protected:
    // `pdf` with `text` stamped in red on the pages of the range, written to a file.
    QString stamped(const std::string& pdf, const QString& text, int start = 1, int end = INT_MAX) {
        auto document = platform::pdf::Document::open_memory(pdf, "fixture");
        // The default end is INT_MAX, so the range is fitted to the document's page count before
        // it is used.
        watermark::stamp_range(document, text, watermark::_hex_to_rgb01("#ff0000"),
                               watermark::range_in_document(start, end, document.page_count()));
        // The counter gives each call a file of its own, so a test can stamp twice and still read
        // the first result.
        const QString path = folder.filePath(QString("stamped%1.pdf").arg(++outputs));
        platform::pdf::write(document, path);
        return path;
    }

    // At the probe's default 36 dpi a pixel is 2 points wide, so the tolerance of 12 points is 6
    // pixels. The pixel count is asserted first because a centre without ink means nothing; a
    // failed assertion leaves only this helper, and the calling test goes on.
    void expect_ink_centred(const QString& path, int page, Point expected, double tolerance = 12) {
        const auto ink = probe::red_ink(probe::render_page(path, page));
        ASSERT_GT(ink.pixels, 500) << "page " << page << " shows no stamp";
        EXPECT_NEAR(ink.x, expected.x, tolerance) << "page " << page;
        EXPECT_NEAR(ink.y, expected.y, tolerance) << "page " << page;
    }

    QTemporaryDir folder;
    int outputs = 0;
};

TEST_F(StampPage, ShowsTheTranslucentDiagonalTextCentredOnThePage) {
    const QString path = stamped(a4_pdf(1), "SAMPLE");
    expect_ink_centred(path, 1, expected_ink_centre(595, 842, "SAMPLE"));

    // Red at opacity 0.2 on white paper shows as (255, 204, 204).
    const QImage page = probe::render_page(path, 1);
    // Smoothed letter edges give many paler shades, so the pixels are counted by colour and the
    // commonest one is taken as the flat inside of the letters.
    std::map<QRgb, int> reds;
    for (int row = 0; row < page.height(); ++row)
        for (int column = 0; column < page.width(); ++column)
            if (qRed(page.pixel(column, row)) > qGreen(page.pixel(column, row)) + 20)
                ++reds[page.pixel(column, row)];
    const auto most = std::max_element(reds.begin(), reds.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    // Without any red pixel the map is empty and most must not be dereferenced.
    ASSERT_NE(most, reds.end());
    EXPECT_EQ(qRed(most->first), 255);
    EXPECT_NEAR(qGreen(most->first), 204, 2);
    EXPECT_NEAR(qBlue(most->first), 204, 2);
    EXPECT_TRUE(probe::page_letters(path, 1).contains("Page1"));
}

TEST_F(StampPage, SharesOneOverlayAmongThePagesOfOneSize) {
    const std::string source = a4_pdf(40);
    const QString path = stamped(source, "SAMPLE");
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    // Pages that share the overlay refer to the same object, so the set of object numbers keeps
    // one entry for all 40 pages.
    std::set<QPDFObjGen> overlays;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
        overlays.insert(page.getObjectHandle()
                            .getKey("/Resources")
                            .getKey("/XObject")
                            .getKey("/GlvStamp1")
                            .getObjGen());
    EXPECT_EQ(overlays.size(), 1u);
    // The growth allowed is 4096 bytes for what is stored once and 150 for each page, 10096 bytes
    // in all.
    EXPECT_LT(QFileInfo(path).size(), static_cast<qint64>(source.size()) + 4096 + 150 * 40);
}

// The third page has the first one's size again, which shows that the landscape layout does not
// carry over to the pages after it.
TEST_F(StampPage, GivesPortraitAndLandscapePagesTheirOwnAngleSizeAndAnchor) {
    const auto mixed = edited_pdf(a4_pdf(3), [](QPDF&, Pages& pages) {
        pages[1].getObjectHandle().replaceKey(
            "/MediaBox", QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(0, 0, 792, 612)));
    });
    const QString path = stamped(mixed, "SAMPLE");
    expect_ink_centred(path, 1, expected_ink_centre(595, 842, "SAMPLE"));
    expect_ink_centred(path, 2, expected_ink_centre(792, 612, "SAMPLE"));
    expect_ink_centred(path, 3, expected_ink_centre(595, 842, "SAMPLE"));
}

// The box is still 595 by 842 (695 - 100 and 1042 - 200). The expected point needs no shift
// because red_ink measures from the corner of the rendered page.
TEST_F(StampPage, CentresTheStampOnABoxWhoseCornerIsNotTheOrigin) {
    const auto shifted = edited_pdf(a4_pdf(1), [](QPDF&, Pages& pages) {
        pages[0].getObjectHandle().replaceKey(
            "/MediaBox",
            QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(100, 200, 695, 1042)));
    });
    expect_ink_centred(stamped(shifted, "SAMPLE"), 1, expected_ink_centre(595, 842, "SAMPLE"));
}

TEST_F(StampPage, KeepsThePagesOwnGraphicsStateAwayFromTheStamp) {
    const auto leaky = edited_pdf(a4_pdf(1), [](QPDF& pdf, Pages& pages) {
        // The final true puts this stream before the page's own content. It halves the scale and
        // sets blue without saving the state, so a stamp drawn in that state would be blue and
        // centred near (137, 209) instead of (274, 418).
        pages[0].addPageContents(
            QPDFObjectHandle::newStream(&pdf, "0.5 0 0 0.5 0 0 cm 0 0 1 rg 0 0 1 RG\n"), true);
    });
    expect_ink_centred(stamped(leaky, "SAMPLE"), 1, expected_ink_centre(595, 842, "SAMPLE"));
}

TEST_F(StampPage, StampsAPageWithAnUnreadableMediaBoxAsA595By842Page) {
    const auto unreadable = edited_pdf(a4_pdf(1), [](QPDF&, Pages& pages) {
        pages[0].getObjectHandle().replaceKey("/MediaBox",
                                              QPDFObjectHandle::newString("not a box"));
    });
    auto document = platform::pdf::Document::open_memory(unreadable, "fixture");
    auto pages = document.pages();
    const auto box = watermark::stamp_page_box(pages[0]);
    EXPECT_EQ(box.width, 595.0);
    EXPECT_EQ(box.height, 842.0);
    // The stamp is built and applied by hand here, without stamped(), so that the overlay can be
    // inspected in the open document.
    watermark::DocumentStamp stamp(document.qpdf(), watermark::prepare_stamp_text("SAMPLE"),
                                   {0.5, 0.5, 0.5});
    watermark::_stamp_page(pages[0], stamp);
    auto form =
        pages[0].getObjectHandle().getKey("/Resources").getKey("/XObject").getKey("/GlvStamp1");
    EXPECT_EQ(form.getDict().getKey("/BBox").unparse(), "[ 0 0 595 842 ]");
}

TEST_F(StampPage, LeavesAPageWhoseMergeFailsUnstampedAndStampsItsNeighbours) {
    const auto broken = edited_pdf(a4_pdf(3), [](QPDF&, Pages& pages) {
        // A number cannot take an /XObject entry, so the overlay has nowhere to go on this page.
        // The failure must stay with page 2 and not end the run over the range.
        pages[1].getObjectHandle().replaceKey("/Resources", QPDFObjectHandle::newInteger(42));
    });
    const QString path = stamped(broken, "SAMPLE");
    EXPECT_EQ(probe::stamps_per_page(path), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(probe::red_ink(probe::render_page(path, 2)).pixels, 0);
}

TEST_F(StampPage, StampsOnlyTheRangeAndOncePerPageWhenStampedAgain) {
    // The range counts from 1 and includes both ends: 2 to 4 stamps three of the five pages.
    const QString once = stamped(a4_pdf(5), "FIRST", 2, 4);
    EXPECT_EQ(probe::stamps_per_page(once), (std::vector<int>{0, 1, 1, 1, 0}));
    // The second run starts from the written file, so it meets pages that already carry an
    // overlay. Page 3 must end with two, and its neighbours keep one.
    const QString twice = stamped(fixtures::read_file(once), "SECOND", 3, 3);
    EXPECT_EQ(probe::stamps_per_page(twice), (std::vector<int>{0, 1, 2, 1, 0}));
    // The earlier stamp keeps its own text beside the new one.
    const QString text = probe::page_letters(twice, 3);
    EXPECT_TRUE(text.contains("FIRST")) << text.toStdString();
    EXPECT_TRUE(text.contains("SECOND")) << text.toStdString();
}

TEST_F(StampPage, StampsPagesThatInheritTheirBoxAndResourcesOrHaveNoContent) {
    const auto inheriting = edited_pdf(a4_pdf(2), [](QPDF& pdf, Pages& pages) {
        auto first = pages[0].getObjectHandle();
        auto parent = first.getKey("/Parent");
        // The entries are copied to the parent before they are removed from the page, or their
        // values would be lost.
        parent.replaceKey("/MediaBox", first.getKey("/MediaBox"));
        parent.replaceKey("/Resources", first.getKey("/Resources"));
        first.removeKey("/MediaBox");
        first.removeKey("/Resources");
        // With /Contents gone, the stamp is the only thing drawn on page 2.
        pages[1].getObjectHandle().removeKey("/Contents");
        (void)pdf;
    });
    const QString path = stamped(inheriting, "SAMPLE");
    expect_ink_centred(path, 1, expected_ink_centre(595, 842, "SAMPLE"));
    expect_ink_centred(path, 2, expected_ink_centre(595, 842, "SAMPLE"));
    // A page's own /Resources hides the inherited one entirely, so the label stays readable only
    // if the stamp's entry is added beside the inherited font.
    EXPECT_TRUE(probe::page_letters(path, 1).contains("Page1"));
}

TEST_F(StampPage, StandsUprightOnAPageThatHasARotation) {
    const auto rotated = edited_pdf(a4_pdf(1), [](QPDF&, Pages& pages) {
        pages[0].getObjectHandle().replaceKey("/Rotate", QPDFObjectHandle::newInteger(90));
    });
    // Displayed turned clockwise, the page is 842 wide and 595 high; the stamp is laid out
    // on the page as shown.
    expect_ink_centred(stamped(rotated, "SAMPLE"), 1, expected_ink_centre(842, 595, "SAMPLE"));
}

struct Script {
    const char* name;
    const char* text;
};

// StampPage is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class StampOtherScripts : public StampPage, public testing::WithParamInterface<Script> {};

TEST_P(StampOtherScripts, DrawsTheTextAsTypedWithAnEmbeddedFont) {
    const QString text = QString::fromUtf8(GetParam().text);
    const QString path = stamped(a4_pdf(1), text);
    const QString extracted = probe::page_letters(path, 1);
    QString letters = text;
    // page_letters drops white space, so the expected text must lose it too. The check below is
    // for containment because the page's own label is extracted as well.
    letters.removeIf([](QChar c) { return c.isSpace(); });
    EXPECT_TRUE(extracted.contains(letters)) << extracted.toStdString();
    const auto ink = probe::red_ink(probe::render_page(path, 1));
    EXPECT_GT(ink.pixels, 500);
    // The 0.359 lift holds for Helvetica-Bold only, so the ink is compared with the middle of the
    // page and a wide tolerance; even SAMPLE's centre is expected some 23 points left of it.
    EXPECT_NEAR(ink.x, 595 / 2.0, 40);
    EXPECT_NEAR(ink.y, 842 / 2.0, 40);
}

INSTANTIATE_TEST_SUITE_P(Texts, StampOtherScripts,
                         testing::Values(Script{"Cyrillic", "Черновик"},
                                         Script{"Greek", "Ελληνικά"},
                                         Script{"LatinAndCyrillic", "Entwurf – Черновик"},
                                         Script{"Chinese", "草稿 機密"}),
                         [](const testing::TestParamInfo<Script>& info) {
                             return info.param.name;
                         });

} // namespace

namespace {

// A page turned or cropped, and the size a viewer shows it in.
struct ShownPageCase {
    const char* name;
    int rotate;
    std::vector<double> crop_box; // empty: none
    // The size after the crop box is cut to the media box and sides are swapped for a quarter
    // turn. The crop from -50 to 300 and -50 to 900 leaves 300 by 842; a 300 by 500 crop turned by
    // 90 shows as 500 by 300.
    double shown_width, shown_height;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const ShownPageCase& example, std::ostream* out) {
    *out << example.name;
}

// The pixels of a rendering that show the red stamp.
std::vector<bool> red_mask(const QImage& page) {
    std::vector<bool> mask;
    // Pixels are stored row by row, so an index means the same place in two masks only when both
    // images have the same size.
    for (int row = 0; row < page.height(); ++row)
        for (int column = 0; column < page.width(); ++column)
            mask.push_back(qRed(page.pixel(column, row)) >= qGreen(page.pixel(column, row)) + 20);
    return mask;
}

class StampOnShownPage : public StampPage, public testing::WithParamInterface<ShownPageCase> {};

TEST_P(StampOnShownPage, LooksAsOnAnUprightPageOfTheShownSize) {
    const auto& example = GetParam();
    const auto turned = edited_pdf(a4_pdf(1), [&](QPDF&, Pages& pages) {
        auto page = pages[0].getObjectHandle();
        page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(example.rotate));
        if (!example.crop_box.empty())
            page.replaceKey("/CropBox", QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(
                                            example.crop_box[0], example.crop_box[1],
                                            example.crop_box[2], example.crop_box[3])));
    });
    const QImage shown = probe::render_page(stamped(turned, "SAMPLE"), 1);
    const QImage upright = probe::render_page(
        stamped(fixtures::labelled_pdf(
                    {.pages = 1, .width = example.shown_width, .height = example.shown_height}),
                "SAMPLE"),
        1);
    // This has to stop the test, since the loop below reads both masks with one index.
    ASSERT_EQ(shown.size(), upright.size());
    const auto expected = red_mask(upright);
    const auto found = red_mask(shown);
    int ink = 0;
    int differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Only the upright page's stamp counts as ink, while a difference counts in either
        // direction, so both missing and surplus red are found. With 2000 ink pixels, at most 199
        // may differ.
        ink += expected[i] ? 1 : 0;
        differing += expected[i] != found[i] ? 1 : 0;
    }
    ASSERT_GT(ink, 500);
    // The pages' own labels lie elsewhere under the stamp; an upside-down or mirrored stamp
    // differs in most of its pixels.
    EXPECT_LT(differing, ink / 10) << differing << " of " << ink << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StampOnShownPage,
    testing::Values(ShownPageCase{"TurnedClockwise", 90, {}, 842, 595},
                    ShownPageCase{"UpsideDown", 180, {}, 595, 842},
                    ShownPageCase{"TurnedAnticlockwise", 270, {}, 842, 595},
                    ShownPageCase{"TurnedByMinusAQuarter", -90, {}, 842, 595},
                    ShownPageCase{"Cropped", 0, {100, 150, 400, 650}, 300, 500},
                    ShownPageCase{"CroppedAndTurned", 90, {100, 150, 400, 650}, 500, 300},
                    ShownPageCase{"CropBeyondTheMediaBox", 0, {-50, -50, 300, 900}, 300, 842}),
    [](const testing::TestParamInfo<ShownPageCase>& info) { return info.param.name; });

} // namespace
