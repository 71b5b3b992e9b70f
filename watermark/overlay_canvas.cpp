/*
 * Turns drawing calls into PDF operators, collected as text in two strings: one for the opacities,
 * one for the drawing itself. finish() wraps the drawing in an inner form and lets an outer form
 * set the opacities and paint it, so it belongs after the last drawing call. The size given to
 * set_font() is kept until a string is drawn, because centring depends on it.
 */
#include "watermark/overlay_canvas.h"

#include "watermark/pdf_number.h"
#include "watermark/stamp_text.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <qpdf/QPDF.hh>

namespace watermark {

namespace {

// Writes bytes as a PDF string in parentheses. Brackets and backslashes are escaped, and bytes
// outside printable ASCII become octal codes, so 0xE9 is written as \351. The code has three
// digits even for small values, so that a digit following in the text is not read as part of it.
std::string literal_string(const std::string& bytes) {
    std::string literal = "(";
    for (const char c : bytes) {
        // Where char is signed, 0xE9 would be negative and print as a much longer octal number.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            literal += octal;
        } else {
            literal += c;
        }
    }
    return literal + ")";
}

// The typed text as the text a reader extracts for the glyphs it marks: copied and searched
// in the order typed, whatever order the glyphs are drawn in.
std::string actual_text_span(const QString& text) {
    // FEFF marks the string as big-endian UTF-16. Each unit takes four hex digits, so a character
    // above U+FFFF gives two units: U+1F600 becomes D83DDE00.
    std::string hex = "<FEFF";
    for (const QChar unit : text) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04X", unit.unicode());
        hex += digits;
    }
    return "/Span << /ActualText " + hex + "> >> BDC\n";
}

// A form XObject one `pw` x `ph` page large, origin lower left, with empty resources.
QPDFObjectHandle form(QPDF& pdf, const std::string& content, double pw, double ph) {
    auto form = QPDFObjectHandle::newStream(&pdf, content);
    auto dict = form.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dict.replaceKey("/BBox", QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(0, 0, pw, ph)));
    dict.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
    return form;
}

} // namespace

OverlayCanvas::OverlayCanvas(QPDF& pdf, QPDFObjectHandle font)
    : pdf_(pdf), font_(std::move(font)), ext_g_states_(QPDFObjectHandle::newDictionary()) {}

// Names count up from the entries made so far: /GS0, /GS1 and so on. They stay unique only as long
// as no entry is removed. The state is selected in opacity_, not in the drawing.
void OverlayCanvas::set_alpha(const char* key, double alpha) {
    const std::string name = "/GS" + std::to_string(ext_g_states_.getKeys().size());
    auto state = QPDFObjectHandle::newDictionary();
    state.replaceKey("/Type", QPDFObjectHandle::newName("/ExtGState"));
    state.replaceKey(key, QPDFObjectHandle::newReal(alpha, 6, true));
    ext_g_states_.replaceKey(name, state);
    opacity_ += name + " gs\n";
}

// In PDF the lower-case key is the opacity of fills and the upper-case one that of strokes.
bool OverlayCanvas::set_fill_alpha(double alpha) {
    set_alpha("/ca", alpha);
    return true;
}

bool OverlayCanvas::set_stroke_alpha(double alpha) {
    set_alpha("/CA", alpha);
    return true;
}

bool OverlayCanvas::set_fill_colour(const Rgb& rgb, std::optional<double> alpha) {
    // The opacity goes to the outer form while the colour stays with the drawing, so it acts on
    // the finished group and not on each glyph.
    if (alpha)
        set_alpha("/ca", *alpha);
    content_ +=
        pdf_number(rgb.red) + " " + pdf_number(rgb.green) + " " + pdf_number(rgb.blue) + " rg\n";
    return true;
}

void OverlayCanvas::save_state() {
    content_ += "q\n";
}

void OverlayCanvas::restore_state() {
    content_ += "Q\n";
}

void OverlayCanvas::translate(double x, double y) {
    content_ += "1 0 0 1 " + pdf_number(x) + " " + pdf_number(y) + " cm\n";
}

// Writes the matrix cos, sin, -sin, cos, which turns counter-clockwise: 90 degrees gives 0 1 -1 0
// and takes the point (1, 0) to (0, 1).
void OverlayCanvas::rotate(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const std::string c = pdf_number(std::cos(radians));
    const std::string s = pdf_number(std::sin(radians));
    content_ += c + " " + s + " " + pdf_number(-std::sin(radians)) + " " + c + " 0 0 cm\n";
}

// The text is ignored, because the one font was settled in the constructor. Must come before
// draw_centred_string(), as the size starts at 0.
void OverlayCanvas::set_font(const StampText&, double size) {
    font_size_ = size;
}

void OverlayCanvas::draw_centred_string(double x, double y, const StampText& text) {
    // Moves the start left by half the text's width: 5 em at 40 points is 200 points wide, so
    // centring on 300 starts at 200.
    const double start = x - text.width_em * font_size_ / 2;
    const std::string shown = text.unicode ? show_glyphs(*text.unicode)
                                           : literal_string(text.win_ansi.value_or("")) + " Tj";
    const std::string drawn = "BT\n/F1 " + pdf_number(font_size_) + " Tf\n" + pdf_number(start) +
                              " " + pdf_number(y) + " Td\n" + shown + "\nET\n";
    // BDC and EMC must enclose the whole text object, so that the typed text stands for all of its
    // glyphs.
    content_ += text.unicode ? actual_text_span(text.text) + drawn + "EMC\n" : drawn;
}

QPDFObjectHandle OverlayCanvas::finish(double pw, double ph) {
    // The drawing is one transparency group and the opacities apply to it as a whole, so
    // where glyphs overlap, as joined letters do, the stamp shows no darker seams.
    auto group = form(pdf_, content_, pw, ph);
    group.getDict().replaceKey("/Group", QPDFObjectHandle::parse("<< /S /Transparency >>"));
    auto fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", font_);
    // Object handles share the object they refer to, so adding a key to the dictionary fetched
    // here changes the form's own resources.
    group.getDict().getKey("/Resources").replaceKey("/Font", fonts);

    // The opacities are selected before Do, so that they are in force when the group is painted.
    // /Fm1 must match the key in the resources below.
    auto overlay = form(pdf_, opacity_ + "/Fm1 Do\n", pw, ph);
    auto resources = overlay.getDict().getKey("/Resources");
    resources.replaceKey("/ExtGState", ext_g_states_);
    auto xobjects = QPDFObjectHandle::newDictionary();
    xobjects.replaceKey("/Fm1", group);
    resources.replaceKey("/XObject", xobjects);
    return overlay;
}

} // namespace watermark
