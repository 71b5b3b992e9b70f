#pragma once

#include <QString>
#include <qpdf/QPDF.hh>
#include <string>

// Documents whose pages draw pictures, built with qpdf the way scanners and office programs
// write them.
namespace split_test {

struct Picture {
    int width = 0;
    int height = 0;
    int components = 3;
    std::string colour_space = "/DeviceRGB"; // parsed as PDF
    int bits = 8;
    std::string samples; // decoded, rows padded to whole bytes
    bool jpeg = false;   // DCTDecode at quality 95, else FlateDecode
    std::string entries; // more of the image dictionary, as PDF ("/Interpolate true")
};

// A photograph-like picture: smooth colour (or grey) with fine noise.
Picture photo(int width, int height, int components = 3, bool jpeg = true);
// A greyish scan stored in colour: greys with a little colour noise.
Picture grey_in_colour(int width, int height);
// A one-bit text scan: black strokes on white (0 bits black).
Picture text_scan(int width, int height);

class PictureDocument {
  public:
    PictureDocument();
    QPDFObjectHandle image(const Picture& picture);
    // A form XObject drawing `content` with `resources`, placed with `matrix` ("2 0 0 2 0 0").
    QPDFObjectHandle form(const std::string& content, QPDFObjectHandle resources,
                          const std::string& matrix = "1 0 0 1 0 0");
    // A page of 612 x 792 points drawing `content` with `resources`.
    QPDFObjectHandle page(const std::string& content, QPDFObjectHandle resources);
    std::string bytes();
    QPDF& pdf() { return pdf_; }

  private:
    QPDF pdf_;
};

// Resources naming `object` as the XObject /Im1.
QPDFObjectHandle drawing(QPDFObjectHandle object);

// The XObject /Im1 of page `page` (from 1) of the file at `path`, after following the forms
// named /Fm1 in `forms` levels.
QPDFObjectHandle picture_on(QPDF& pdf, int page, int forms = 0);

// What a stream holds, Flate taken off (the writer recompresses it) and other codings kept.
std::string held_bytes(QPDFObjectHandle stream);

} // namespace split_test
