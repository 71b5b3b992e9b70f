/*
 * Makes the synthetic pictures the split tests work on, places them in small PDFs and finds them
 * again in a finished document. The generators use fixed seeds, so a test gets the same samples on
 * every run. A PictureDocument turns a Picture into an image object and adds pages or forms whose
 * resources come from drawing(). The names /Im1 and /Fm1 tie it together: drawing() assigns them,
 * the content strings of the tests use them, and picture_on() follows them back to the image.
 */
#include "tests/split/picture_pdf.h"

#include "split/image_codecs.h"
#include "tests/support/pdf_fixtures.h"

#include <cmath>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <random>

namespace split_test {

// Returns interleaved 8-bit samples, row by row from the top. Any count other than 1 is labelled
// /DeviceRGB, so callers that want 2 or 4 bytes a pixel have to set the colour space themselves.
Picture photo(int width, int height, int components, bool jpeg) {
    Picture picture{width, height, components, components == 1 ? "/DeviceGray" : "/DeviceRGB",
                    8,     {},     jpeg,       {}};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c) {
                // The channel number shifts both waves, so the channels differ clearly and the
                // picture has real colour. Values run from 128 - 100 - 6 = 22 to 234, inside the
                // clamp's range.
                const double wave = std::sin((x + 2 * c * y) * 0.02) * std::cos(y * 0.015 + c);
                picture.samples.push_back(static_cast<char>(
                    std::clamp(static_cast<int>(128 + 100 * wave) + noise(random), 0, 255)));
            }
    return picture;
}

Picture grey_in_colour(int width, int height) {
    Picture picture = photo(width, height, 1, false);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> noise(-2, 2);
    std::string colour;
    // Each channel gets its own noise of up to 2, so a grey of 100 may become 98, 101, 102. The
    // cast to unsigned char matters where char is signed: 200 would otherwise read as -56 and be
    // clamped to 0.
    for (char grey : picture.samples)
        for (int c = 0; c < 3; ++c)
            colour.push_back(static_cast<char>(
                std::clamp(static_cast<unsigned char>(grey) + noise(random), 0, 255)));
    picture.samples = colour;
    picture.components = 3;
    picture.colour_space = "/DeviceRGB";
    return picture;
}

Picture text_scan(int width, int height) {
    Picture picture{width, height, 1, "/DeviceGray", 1, {}, false, {}};
    // Rows are padded to whole bytes: 1700 pixels take 213 bytes, the last one half used.
    const int row_bytes = (width + 7) / 8;
    picture.samples.assign(static_cast<std::size_t>(row_bytes) * static_cast<std::size_t>(height),
                           static_cast<char>(0xff));
    const auto black = [&](int x, int y) {
        auto& byte = picture.samples[static_cast<std::size_t>(y * row_bytes + x / 8)];
        // The leftmost pixel is the high bit and black is 0. For x = 10 this clears 0x20 in the
        // row's second byte.
        byte = static_cast<char>(static_cast<unsigned char>(byte) & ~(0x80 >> (x % 8)));
    };
    // Lines of words, each word strokes of random height, as a page of text looks.
    std::mt19937 random(3);
    // The margins keep strokes inside the picture without checks in black(): they end at row top +
    // 21, and a word of at most 59 pixels reaches no further than x + 61.
    for (int top = 10; top + 30 < height; top += 40)
        for (int x = 10; x + 70 < width;) {
            const int word = 10 + static_cast<int>(random() % 50);
            for (int stroke = x; stroke < x + word; stroke += 5 + static_cast<int>(random() % 4)) {
                const int rise = static_cast<int>(random() % 10);
                // A scanner's edges wander by a pixel from row to row.
                for (int y = top + rise; y < top + 22; ++y) {
                    const int left = stroke + static_cast<int>(random() % 2);
                    // The limit is drawn afresh at each test, which makes a run 2 or 3 pixels
                    // wide. Adding or removing any draw from `random` changes every stroke after
                    // it.
                    for (int dx = 0; dx < 2 + static_cast<int>(random() % 2); ++dx)
                        black(left + dx, y);
                }
            }
            x += word + 8 + static_cast<int>(random() % 12);
        }
    return picture;
}

PictureDocument::PictureDocument() {
    pdf_.emptyPDF();
}

QPDFObjectHandle PictureDocument::image(const Picture& picture) {
    std::string data = picture.samples;
    auto filter = QPDFObjectHandle::newNull();
    if (picture.jpeg) {
        data = split::encode_jpeg(
            {picture.width, picture.height, picture.components, picture.samples}, {});
        filter = QPDFObjectHandle::newName("/DCTDecode");
    }
    auto image = QPDFObjectHandle::newStream(&pdf_, data);
    auto dictionary = QPDFObjectHandle::parse(
        "<< /Type /XObject /Subtype /Image /Width " + std::to_string(picture.width) + " /Height " +
        std::to_string(picture.height) + " /BitsPerComponent " + std::to_string(picture.bits) +
        " " + picture.entries + " >>");
    // Left out for image masks, which mark themselves by an empty colour space.
    if (picture.colour_space != "")
        dictionary.replaceKey("/ColorSpace", QPDFObjectHandle::parse(picture.colour_space));
    for (auto& [key, value] : dictionary.getDictAsMap())
        image.getDict().replaceKey(key, value);
    // The data is already JPEG, so it is set again together with its filter name; other pictures
    // stay unfiltered here.
    if (picture.jpeg)
        image.replaceStreamData(data, filter, QPDFObjectHandle::newNull());
    return pdf_.makeIndirectObject(image);
}

// Content is clipped to the /BBox before `matrix` applies, so a drawing has to fit 612 x 792 in
// the form's own units.
QPDFObjectHandle PictureDocument::form(const std::string& content, QPDFObjectHandle resources,
                                       const std::string& matrix) {
    auto form = QPDFObjectHandle::newStream(&pdf_, content);
    form.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    form.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    form.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 612 792]"));
    form.getDict().replaceKey("/Matrix", QPDFObjectHandle::parse("[" + matrix + "]"));
    form.getDict().replaceKey("/Resources", resources);
    return form;
}

QPDFObjectHandle PictureDocument::page(const std::string& content, QPDFObjectHandle resources) {
    auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf_, content));
    auto added = pdf_.makeIndirectObject(page);
    // Passing false appends the page, so the nth call makes page n, as picture_on() counts them.
    // The returned handle is the page in the document, and callers may still change it.
    QPDFPageDocumentHelper(pdf_).addPage(QPDFPageObjectHelper(added), false);
    return added;
}

std::string PictureDocument::bytes() {
    return fixtures::write_to_memory(pdf_);
}

QPDFObjectHandle drawing(QPDFObjectHandle object) {
    auto resources = QPDFObjectHandle::parse("<< /XObject << >> >>");
    resources.getKey("/XObject")
        .replaceKey(object.getDict().getKey("/Subtype").isNameAndEquals("/Form") ? "/Fm1" : "/Im1",
                    object);
    return resources;
}

// `page` counts from 1, and at() throws if the document has fewer pages. Each level of `forms`
// steps into the resources of the /Fm1 found so far.
QPDFObjectHandle picture_on(QPDF& pdf, int page, int forms) {
    auto resources = QPDFPageDocumentHelper(pdf)
                         .getAllPages()
                         .at(static_cast<std::size_t>(page - 1))
                         .getAttribute("/Resources", false);
    for (int level = 0; level < forms; ++level)
        resources = resources.getKey("/XObject").getKey("/Fm1").getDict().getKey("/Resources");
    return resources.getKey("/XObject").getKey("/Im1");
}

std::string held_bytes(QPDFObjectHandle stream) {
    std::shared_ptr<Buffer> data;
    try {
        // Decodes general filters such as Flate, so two streams compressed differently compare
        // equal if their data is the same. For codings beyond this level qpdf throws, and the
        // coded bytes are compared instead.
        data = stream.getStreamData(qpdf_dl_generalized);
    } catch (const std::exception&) { // JPEG and fax codings are kept as they are
        data = stream.getRawStreamData();
    }
    return {reinterpret_cast<const char*>(data->getBuffer()), data->getSize()};
}

} // namespace split_test
