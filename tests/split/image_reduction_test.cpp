/*
 * Checks what split::reduce_size does to the pictures of a PDF under each preset, and what it has
 * to leave alone. Most tests build a document from synthetic pictures and hand its bytes to the
 * fixture's reduce(), which writes the source, runs the reduction and opens the result in `out_`,
 * where the pictures are looked up again. The parameterised cases vary how a picture is drawn or
 * coded through a callable that receives the document and the image. With 72 points to the inch,
 * the expected widths amount to 300 pixels per inch for print and 150 for email, or 200 for email
 * where the picture covers the page.
 */
#include "platform/progress.h"
#include "split/image_preset.h"
#include "split/reduce_size_job.h"
#include "tests/split/picture_pdf.h"
#include "tests/split/rendered_pages.h"
#include "tests/support/case_name.h"
#include "tests/support/document_survey.h"
#include "tests/support/kept_parts_pdf.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/uncompressed_pdf.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

using split::ImagePreset;
using split_test::Picture;
using split_test::PictureDocument;

// gtest constructs a new fixture for each test and each parameter, so the folder and `out_` start
// empty and nothing carries over between cases.
class ImageReduction : public testing::Test {
  protected:
    // Reduces `bytes` with `preset`; the output is opened in `out_`.
    void reduce(const std::string& bytes, ImagePreset preset) {
        // reduce_size works on paths, so the bytes go through a file. `out_` stays attached to the
        // written output afterwards and loads its objects as a test asks for them.
        fixtures::write_file(source(), bytes);
        const auto outcome =
            split::reduce_size::reduce_size({source(), output(), preset}, platform::Progress{});
        ASSERT_TRUE(outcome.completed);
        out_.processFile(output().toLocal8Bit().constData());
    }
    QString source() const { return folder_.filePath("scan.pdf"); }
    QString output() const { return folder_.filePath("scan_reduced.pdf"); }

    // Declared before `out_` so that it is destroyed after it: the QPDF object lets go of the
    // output file before the folder is removed.
    QTemporaryDir folder_;
    QPDF out_;
};

// A page drawing /Im1 across `points` x `points` at its foot.
std::string drawn_across(double points) {
    // An image fills the unit square of its own space, so the matrix entries are directly its size
    // in points: 144 is two inches.
    return "q " + std::to_string(points) + " 0 0 " + std::to_string(points) + " 0 0 cm /Im1 Do Q";
}

// Makes `page` four inches square.
void on_small_page(QPDFObjectHandle page) {
    // 288 / 72 = 4. The handle refers to the page already in the document, so the change reaches
    // it although the parameter is passed by value.
    page.replaceKey("/MediaBox", QPDFObjectHandle::parse("[0 0 288 288]"));
}

struct DrawnCase {
    const char* name;
    ImagePreset preset;
    // Builds a document whose pages draw one 1200 x 1200 picture.
    std::function<void(PictureDocument&, QPDFObjectHandle)> pages;
    int forms;      // forms around the picture on page 1
    // Compared with the height as well, which works because the picture is square and is scaled
    // evenly.
    int kept_width; // pixels the output keeps
};

// gtest finds this overload by the argument's namespace and prints the case's name in its messages
// instead of a dump of the struct's bytes.
void PrintTo(const DrawnCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawnSize : public ImageReduction, public testing::WithParamInterface<DrawnCase> {};

// The resolution counts at the largest size any page draws the picture.
TEST_P(DrawnSize, DecidesThePixelsKept) {
    PictureDocument document;
    // Created once and passed to the case, so that several pages, or a page and a form, draw the
    // same object and the reduction has to weigh all its uses.
    auto image = document.image(split_test::photo(1200, 1200));
    GetParam().pages(document, image);
    reduce(document.bytes(), GetParam().preset);
    auto picture = split_test::picture_on(out_, 1, GetParam().forms);
    EXPECT_EQ(picture.getDict().getKey("/Width").getIntValue(), GetParam().kept_width);
    EXPECT_EQ(picture.getDict().getKey("/Height").getIntValue(), GetParam().kept_width);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, DrawnSize,
    testing::Values(
        // 1200 pixels over 2 inches: 600 ppi.
        DrawnCase{"OncePrint", ImagePreset::print,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      // Print keeps 300 ppi: 2 inches x 300 = 600 pixels.
                      d.page(drawn_across(144), split_test::drawing(image));
                  },
                  0, 600},
        DrawnCase{"OnceEmail", ImagePreset::email,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      // Email keeps 150 ppi: 2 x 150 = 300. The picture covers about 4% of the 612
                      // x 792 page, so it does not count as a scanned page.
                      d.page(drawn_across(144), split_test::drawing(image));
                  },
                  0, 300},
        // A scanned page, the picture over half of it or more, keeps 200 ppi for the recogniser.
        DrawnCase{"FillingThePageEmail", ImagePreset::email,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      // The picture covers the whole 288-point page, so 4 inches x 200 ppi = 800
                      // pixels remain; at 150 ppi it would be 600.
                      on_small_page(d.page(drawn_across(288), split_test::drawing(image)));
                  },
                  0, 800},
        DrawnCase{"JustUnderHalfThePageEmail", ImagePreset::email,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      // 200 x 200 points out of 288 x 288 is 48% of the area, so 150 ppi applies:
                      // 200 / 72 x 150 = 416.7, rounded to 417.
                      on_small_page(d.page(drawn_across(200), split_test::drawing(image)));
                  },
                  0, 417},
        DrawnCase{"TwiceKeepsTheLarger", ImagePreset::email,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      d.page(drawn_across(144), split_test::drawing(image));
                      // The first page needs 300 pixels and this one 4 x 150 = 600, and one image
                      // has to serve both. Four inches square is only 17% of this larger page, so
                      // the 200 ppi rule stays out of it.
                      d.page(drawn_across(288), split_test::drawing(image));
                  },
                  0, 600},
        DrawnCase{"LargerInsideAScaledForm", ImagePreset::email,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      d.page(drawn_across(144), split_test::drawing(image));
                      // The form's matrix doubles what it draws: 144 x 2 = 288 points, hence 600
                      // pixels. The picture is still looked up directly on page 1, so `forms` is
                      // 0.
                      auto form =
                          d.form(drawn_across(144), split_test::drawing(image), "2 0 0 2 0 0");
                      d.page("q 1 0 0 1 0 0 cm /Fm1 Do Q", split_test::drawing(form));
                  },
                  0, 600},
        DrawnCase{"TurnedAndScaledByCm", ImagePreset::email,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      // After the quarter turn the combined matrix has zeros on its diagonal, so
                      // the size has to come from the lengths of its vectors: 144 x 2 = 288
                      // points. Reading the first entry alone would give a width of 0.
                      d.page("q 0 1 -1 0 500 0 cm 2 0 0 2 0 0 cm " + drawn_across(144) + " Q",
                             split_test::drawing(image));
                  },
                  0, 600},
        DrawnCase{"StateRestoredAfterQ", ImagePreset::email,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      // Q discards the fourfold scale before the picture is drawn. Were it still
                      // in force, the picture would span 576 points, or 8 inches, and keep all
                      // 1200 pixels.
                      d.page("q 4 0 0 4 0 0 cm Q " + drawn_across(144), split_test::drawing(image));
                  },
                  0, 300},
        DrawnCase{"InAnnotationAppearanceScaledToItsRectangle", ImagePreset::email,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      auto page = d.page(drawn_across(144), split_test::drawing(image));
                      auto look = d.form(drawn_across(100), split_test::drawing(image));
                      // An appearance is shown with its /BBox fitted to the annotation's /Rect,
                      // here a scale of 288 / 100 = 2.88. The picture drawn across 100 points thus
                      // shows at 288 and needs 600 pixels, more than the 300 the page's own
                      // drawing asks for.
                      look.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 100 100]"));
                      auto annotation = QPDFObjectHandle::parse(
                          "<< /Type /Annot /Subtype /Stamp /Rect [0 0 288 288] >>");
                      annotation.replaceKey("/AP", QPDFObjectHandle::parse("<< >>"));
                      annotation.getKey("/AP").replaceKey("/N", look);
                      page.replaceKey("/Annots", QPDFObjectHandle::newArray());
                      page.getKey("/Annots").appendItem(d.pdf().makeIndirectObject(annotation));
                  },
                  0, 600},
        DrawnCase{"ProperlyDrawnNeedsAllItsPixels", ImagePreset::print,
                  [](PictureDocument& d, QPDFObjectHandle image) {
                      // 4 inches at 300 ppi take exactly 1200 pixels, so there is nothing to drop.
                      d.page(drawn_across(288), split_test::drawing(image));
                  },
                  0, 1200}),
    tests::PrintedCaseName{});

struct KeptCase {
    const char* name;
    Picture picture;
    // The page's content and resources for the picture; empty: drawn across two inches.
    std::function<void(PictureDocument&, QPDFObjectHandle)> pages;
};

void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.name;
}

// Relabels the samples without touching them, so the caller has to pick a colour space that fits
// the bytes per pixel. With `components` at 0 the picture's own count stays.
Picture with(Picture picture, const std::string& colour_space, const std::string& entries = {},
             int components = 0) {
    picture.colour_space = colour_space;
    picture.entries = entries;
    if (components)
        picture.components = components;
    return picture;
}

// At this size a picture 600 pixels wide has 300 ppi, twice what email keeps. Its resolution alone
// would call for fewer pixels, so an unchanged result shows that its kind decided.
void drawn_small(PictureDocument& d, QPDFObjectHandle image) {
    d.page(drawn_across(144), split_test::drawing(image));
}

class KeptAsItIs : public ImageReduction, public testing::WithParamInterface<KeptCase> {};

// Pictures whose recoding could change what the page shows keep every byte.
TEST_P(KeptAsItIs, KeepsItsBytes) {
    PictureDocument document;
    auto image = document.image(GetParam().picture);
    GetParam().pages(document, image);
    // Must outlive `before`, which reads from this buffer without copying it.
    const std::string bytes = document.bytes();
    QPDF before;
    before.processMemoryFile("before", bytes.data(), bytes.size());
    // Taken from the written document and not from the Picture, so both sides of the comparison
    // pass through the same writer and the same decoding in held_bytes().
    const std::string data = split_test::held_bytes(split_test::picture_on(before, 1));
    reduce(bytes, ImagePreset::email);
    EXPECT_EQ(split_test::held_bytes(split_test::picture_on(out_, 1)), data);
    EXPECT_EQ(split_test::rendered_pages(output()), split_test::rendered_pages(source()));
}

Picture photo_samples(int width, int height, int components) {
    // photo() gives `components` bytes a pixel; the cases say what they mean.
    return split_test::photo(width, height, components, false);
}

// Two bytes a pixel become one 16-bit sample: 600 x 600 x 2 bytes is just what one component at 16
// bits needs. photo() labels two components as /DeviceRGB, so the colour space is replaced too.
Picture sixteen_bits() {
    Picture picture = photo_samples(600, 600, 2);
    picture.colour_space = "/DeviceGray";
    picture.components = 1;
    picture.bits = 16;
    return picture;
}

// The /Indexed palette has to hold 256 entries of 3 bytes, each byte two hex digits: 256 x 3 x 2 =
// 1536 characters.
INSTANTIATE_TEST_SUITE_P(
    Pictures, KeptAsItIs,
    testing::Values(
        KeptCase{"Indexed",
                 with(photo_samples(600, 600, 1),
                      "[/Indexed /DeviceRGB 255 <" + std::string(1536, 'a') + ">]"),
                 drawn_small},
        KeptCase{"Cmyk", with(photo_samples(300, 600, 4), "/DeviceCMYK", {}, 4), drawn_small},
        KeptCase{"SixteenBits", sixteen_bits(), drawn_small},
        KeptCase{"ColourKeyMasked",
                 with(photo_samples(600, 600, 3), "/DeviceRGB", "/Mask [0 10 0 10 0 10]"),
                 drawn_small},
        KeptCase{"InsideAPattern", photo_samples(600, 600, 3),
                 [](PictureDocument& d, QPDFObjectHandle image) {
                     // A tiling pattern is a content stream with /BBox, /Matrix and /Resources
                     // like a form, so one is made from a form by changing its type and adding the
                     // tiling keys.
                     auto pattern = d.form(drawn_across(144), split_test::drawing(image));
                     pattern.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Pattern"));
                     pattern.getDict().removeKey("/Subtype");
                     for (const auto& [key, value] :
                          QPDFObjectHandle::parse("<< /PatternType 1 /PaintType 1 /TilingType 1 "
                                                  "/XStep 612 /YStep 792 >>")
                              .getDictAsMap())
                         pattern.getDict().replaceKey(key, value);
                     // The page's resources need both names: /Im1 for the direct drawing, where
                     // picture_on() looks, and /P1 for the fill.
                     auto resources = split_test::drawing(image);
                     resources.replaceKey("/Pattern", QPDFObjectHandle::parse("<< >>"));
                     resources.getKey("/Pattern").replaceKey("/P1", pattern);
                     // Drawn small by the page too: the pattern's tiles are of unknown size.
                     d.page("/Pattern cs /P1 scn 0 0 612 792 re f " + drawn_across(144), resources);
                 }},
        KeptCase{"NotSmallerWhenRecoded", with(split_test::photo(8, 8, 3, false), "/DeviceRGB"),
                 [](PictureDocument& d, QPDFObjectHandle image) {
                     // 8 pixels over 2 points is 288 ppi, so resolution would allow fewer pixels.
                     // The picture holds only 8 x 8 x 3 = 192 bytes of samples, which leaves a new
                     // coding little to gain.
                     d.page(drawn_across(2), split_test::drawing(image));
                 }}),
    tests::PrintedCaseName{});

TEST_F(ImageReduction, AColourScanOfGreyPaperBecomesGreyAndAColourPhotoStaysColour) {
    PictureDocument document;
    // The samples are stored as RGB with small differences between the channels, so only a
    // comparison with some tolerance can find this picture grey. The photo on page 2 shows that
    // the tolerance does not swallow real colour.
    document.page(drawn_across(144),
                  split_test::drawing(document.image(split_test::grey_in_colour(600, 600))));
    document.page(drawn_across(144),
                  split_test::drawing(document.image(split_test::photo(600, 600))));
    reduce(document.bytes(), ImagePreset::email);
    auto grey = split_test::picture_on(out_, 1).getDict();
    auto colour = split_test::picture_on(out_, 2).getDict();
    EXPECT_TRUE(grey.getKey("/ColorSpace").isNameAndEquals("/DeviceGray"));
    EXPECT_TRUE(grey.getKey("/Filter").isNameAndEquals("/DCTDecode"));
    EXPECT_EQ(grey.getKey("/Width").getIntValue(), 300);
    EXPECT_TRUE(colour.getKey("/ColorSpace").isNameAndEquals("/DeviceRGB"));
    EXPECT_TRUE(colour.getKey("/Filter").isNameAndEquals("/DCTDecode"));
}

// Supplies the suffix of each generated test name, which gtest requires to be unique and made of
// letters and digits.
std::string preset_name(const testing::TestParamInfo<ImagePreset>& info) {
    switch (info.param) {
    case ImagePreset::lossless:
        return "Lossless";
    case ImagePreset::print:
        return "Print";
    case ImagePreset::email:
        return "Email";
    }
    // Reached only for a value outside the enumerators. Without a default label, compilers can
    // warn when a new preset is missing from the switch.
    return "Unknown";
}

class OneBit : public ImageReduction, public testing::WithParamInterface<ImagePreset> {};

// Text scans keep every pixel: fax coding, never JPEG, never fewer pixels.
TEST_P(OneBit, ScansAreCodedLosslesslyInGroupFour) {
    PictureDocument document;
    // 1700 pixels over 2 inches is 850 ppi, far above either preset's limit, so the width check
    // below would catch any downscaling.
    document.page(drawn_across(144),
                  split_test::drawing(document.image(split_test::text_scan(1700, 2200))));
    auto mask = split_test::text_scan(400, 300);
    // An image mask may not have a colour space, and image() leaves the key out when this is
    // empty.
    mask.colour_space = "";
    // With /Decode [1 0] the 1 bits are painted, so the paper comes out red and the strokes stay
    // open. Losing or flipping the array while recoding would swap them, which the rendering
    // comparison shows.
    mask.entries = "/ImageMask true /Decode [1 0]";
    document.page("0.8 0 0 rg " + drawn_across(100), split_test::drawing(document.image(mask)));
    reduce(document.bytes(), GetParam());
    for (int page : {1, 2}) {
        auto picture = split_test::picture_on(out_, page).getDict();
        EXPECT_TRUE(picture.getKey("/Filter").isNameAndEquals("/CCITTFaxDecode")) << page;
        // A negative /K selects Group 4 coding; 0 or a positive value would mean Group 3.
        EXPECT_EQ(picture.getKey("/DecodeParms").getKey("/K").getIntValue(), -1) << page;
    }
    EXPECT_EQ(split_test::picture_on(out_, 1).getDict().getKey("/Width").getIntValue(), 1700);
    EXPECT_EQ(split_test::rendered_pages(output()), split_test::rendered_pages(source()));
}

// The lossless preset is absent because it does not recode to fax: the next test expects its
// one-bit picture to come out with its bytes unchanged.
INSTANTIATE_TEST_SUITE_P(Presets, OneBit, testing::Values(ImagePreset::print, ImagePreset::email),
                         preset_name);

TEST_F(ImageReduction, LosslessKeepsEveryPicturesBytes) {
    PictureDocument document;
    auto jpeg = document.image(split_test::photo(1200, 1200));
    auto flate = document.image(split_test::grey_in_colour(1200, 1200));
    auto bits = document.image(split_test::text_scan(800, 800));
    // One inch across gives 1200 and 800 ppi, well above what the other presets keep, so a preset
    // that wrongly reduced would show here. The pages follow the list's order, which the loop
    // below relies on.
    for (auto image : {jpeg, flate, bits})
        document.page(drawn_across(72), split_test::drawing(image));
    const std::string bytes = document.bytes();
    QPDF before;
    before.processMemoryFile("before", bytes.data(), bytes.size());
    reduce(bytes, ImagePreset::lossless);
    for (int page : {1, 2, 3})
        EXPECT_EQ(split_test::held_bytes(split_test::picture_on(out_, page)),
                  split_test::held_bytes(split_test::picture_on(before, page)))
            << page;
}

class PdfA : public ImageReduction, public testing::WithParamInterface<ImagePreset> {};

// A PDF/A-1b document as archiving programs write it: version 1.4, its claim in the metadata.
std::string pdfa1_document() {
    PictureDocument document;
    document.page(drawn_across(144),
                  split_test::drawing(document.image(split_test::grey_in_colour(900, 900))));
    // 900 pixels over 2 inches is 450 ppi, so print and email both have pixels to remove from
    // these pages.
    document.page(drawn_across(144),
                  split_test::drawing(document.image(split_test::photo(900, 900))));
    const std::string xmp =
        "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta "
        "xmlns:x=\"adobe:ns:meta/\">"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
        "rdf:about=\"\" "
        "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"><pdfaid:part>1</pdfaid:part>"
        "<pdfaid:conformance>B</pdfaid:conformance></rdf:Description></rdf:RDF></x:xmpmeta>"
        "<?xpacket end=\"w\"?>";
    auto metadata = QPDFObjectHandle::newStream(&document.pdf(), xmp);
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    document.pdf().getRoot().replaceKey("/Metadata", metadata);
    return fixtures::write_to_memory(document.pdf(), [](QPDFWriter& writer) {
        // Object streams came with PDF 1.5, and writing them would raise the version in the
        // header. Both settings are needed for the file to begin with %PDF-1.4.
        writer.setMinimumPDFVersion("1.4");
        writer.setObjectStreamMode(qpdf_o_disable);
    });
}

// PDF/A-1 has no object streams or cross-reference streams, and keeps its colour spaces.
TEST_P(PdfA, OneStaysPdfAOne) {
    const std::string source_bytes = pdfa1_document();
    // Checks the fixture itself: with a source of another version the assertions on the output
    // would prove nothing.
    ASSERT_TRUE(source_bytes.starts_with("%PDF-1.4"));
    reduce(source_bytes, GetParam());
    const std::string written = fixtures::read_file(output());
    EXPECT_TRUE(written.starts_with("%PDF-1.4\n")) << written.substr(0, 8);
    // Searching the raw file works because both names stand in the dictionaries of the streams
    // concerned, which are written as plain text even when the data is compressed.
    EXPECT_EQ(written.find("/ObjStm"), std::string::npos);
    EXPECT_EQ(written.find("/XRef"), std::string::npos);
    EXPECT_EQ(out_.getPDFVersion(), "1.4");
    auto metadata = out_.getRoot().getKey("/Metadata");
    // PDF/A-1 wants the metadata readable without decoding, so the stream may carry no filter.
    EXPECT_FALSE(metadata.getDict().hasKey("/Filter"));
    EXPECT_NE(std::string(reinterpret_cast<const char*>(metadata.getStreamData()->getBuffer()),
                          metadata.getStreamData()->getSize())
                  .find("<pdfaid:part>1</pdfaid:part>"),
              std::string::npos);
    for (int page : {1, 2}) {
        auto picture = split_test::picture_on(out_, page).getDict();
        // Page 1 holds the nearly grey picture that email turns to /DeviceGray in an ordinary
        // document; here it has to stay RGB.
        EXPECT_TRUE(picture.getKey("/ColorSpace").isNameAndEquals("/DeviceRGB")) << page;
        EXPECT_FALSE(picture.hasKey("/SMask")) << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, PdfA,
                         testing::Values(ImagePreset::lossless, ImagePreset::print,
                                         ImagePreset::email),
                         preset_name);

// Reduce touches pictures only: structure, layers, attachments, bookmarks, links, fields,
// labels and metadata come through as they were.
TEST_F(ImageReduction, EverythingButThePicturesStays) {
    for (const std::string& bytes :
         {fixtures::kept_parts_pdf(), fixtures::uncompressed_rich_pdf(3)}) {
        // Calls reduce_size directly, since the comparisons work on the two paths and do not need
        // `out_`. The second round writes over the files of the first.
        fixtures::write_file(source(), bytes);
        ASSERT_TRUE(split::reduce_size::reduce_size({source(), output(), ImagePreset::email}, {})
                        .completed);
        const auto parts = fixtures::kept_parts(output());
        EXPECT_EQ(parts.elements, fixtures::kept_parts(source()).elements);
        EXPECT_EQ(parts.layers, fixtures::kept_parts(source()).layers);
        EXPECT_EQ(parts.attachments, fixtures::kept_parts(source()).attachments);
        // Unlike the comparisons around it, this looks at the output alone, as the qpdf check at
        // the end of the loop does.
        EXPECT_TRUE(parts.faults.empty());
        const auto after = fixtures::survey(output());
        const auto before = fixtures::survey(source());
        EXPECT_EQ(after.links, before.links);
        EXPECT_EQ(after.names, before.names);
        EXPECT_EQ(after.bookmarks, before.bookmarks);
        EXPECT_EQ(after.labels, before.labels);
        EXPECT_EQ(after.widgets, before.widgets);
        EXPECT_EQ(after.info_title, before.info_title);
        EXPECT_EQ(after.xmp, before.xmp);
        EXPECT_EQ(fixtures::qpdf_check(output()).status, 0)
            << fixtures::qpdf_check(output()).output;
    }
}

TEST_F(ImageReduction, AnOwnerOnlyProtectedSourceKeepsItsProtectionAndLosesPixels) {
    PictureDocument document;
    document.page(drawn_across(144),
                  split_test::drawing(document.image(split_test::photo(1200, 1200))));
    // reduce() opens the result without giving a password, so the output has to open that way and
    // still report itself encrypted. The width is 2 inches x 150 ppi = 300.
    reduce(fixtures::encrypted_pdf(document.bytes(), ""), ImagePreset::email);
    EXPECT_TRUE(out_.isEncrypted());
    EXPECT_EQ(split_test::picture_on(out_, 1).getDict().getKey("/Width").getIntValue(), 300);
}

TEST_F(ImageReduction, AStopLeavesNoOutput) {
    PictureDocument document;
    for (int page = 0; page < 3; ++page)
        document.page(drawn_across(144),
                      split_test::drawing(document.image(split_test::photo(600, 600))));
    fixtures::write_file(source(), document.bytes());
    std::atomic_bool stop = false;
    int pictures = 0;
    const platform::Progress progress(
        [&](const QString& text, qint64, qint64) {
            // The flag is raised at the first report of a picture, while two of the three are
            // still to come, so the stop falls in the middle of the work.
            if (text.startsWith("Reducing picture") && ++pictures == 1)
                stop = true;
        },
        &stop);
    EXPECT_THROW(
        split::reduce_size::reduce_size({source(), output(), ImagePreset::email}, progress),
        platform::Cancelled);
    // Hidden files are listed too, so a partial or temporary file left beside the source fails the
    // test as surely as a finished output.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"scan.pdf"}));
}

} // namespace
