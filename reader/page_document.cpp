#include "reader/page_document.h"

#include "platform/open_failure.h"
#include "reader/scan_signs.h"
#include "reader/scanned_pages.h"

#include <poppler/Error.h>
#include <poppler/ErrorCodes.h>
#include <poppler/GfxFont.h>
#include <poppler/GfxState.h>
#include <poppler/GlobalParams.h>
#include <poppler/OutputDev.h>
#include <poppler/PDFDoc.h>
#include <poppler/UnicodeMapFuncs.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace reader {

using platform::page_content::Fill;
using platform::page_content::Glyph;
using platform::page_content::Page;
using platform::page_content::Segment;

namespace {

// Poppler reports every oddity of damaged files on standard error; they are not ours to show.
void quiet(ErrorCategory, Goffset, const char*) {}

void initialise_poppler() {
    static std::once_flag once;
    std::call_once(once, [] {
        globalParams = std::make_unique<GlobalParams>();
        setErrorCallback(quiet);
    });
}

// Vector drawings can hold millions of tiny paths; past this many rulings a page is a drawing.
constexpr std::size_t max_segments = 60000;
constexpr std::size_t max_fills = 60000;
constexpr auto page_time_limit = std::chrono::seconds(5);
// Rendering, straightening and recognising a scanned page; the caller's limit for such a page is
// longer still, so the reader fails the page in words before it is ended.
constexpr auto recognition_time_limit = std::chrono::seconds(60);
constexpr double axis_tolerance = 0.5; // points off the axis still counted as straight
constexpr double thin_fill = 2.0;      // a filled rectangle this thin is drawn as a line
constexpr double clip_tolerance = 1.0;
constexpr double nearly_white = 0.95;

bool is_white(const GfxRGB& colour) {
    return colToDbl(colour.r) >= nearly_white && colToDbl(colour.g) >= nearly_white &&
           colToDbl(colour.b) >= nearly_white;
}

std::string utf8(const Unicode* code_points, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        char buffer[8];
        const int length = mapUTF8(code_points[i], buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(length));
    }
    return text;
}

bool is_blank(const Unicode* code_points, int count) {
    for (int i = 0; i < count; ++i) {
        const Unicode c = code_points[i];
        if (c != ' ' && c != '\t' && c != 0xA0 && c != '\r' && c != '\n' && c != 0x3000)
            return false;
    }
    return true;
}

// A box in page space: a clip, or the bounds of a shape.
struct PageBox {
    double x0, y0, x1, y1;
};

// Keeps the part of `segment` inside the clip box; false when nothing of it is left.
bool clip_segment(Segment& segment, const PageBox& clip) {
    const double x0 = clip.x0 - clip_tolerance, x1 = clip.x1 + clip_tolerance;
    const double y0 = clip.y0 - clip_tolerance, y1 = clip.y1 + clip_tolerance;
    if (segment.horizontal()) {
        if (segment.y0 < y0 || segment.y0 > y1)
            return false;
        segment.x0 = std::max(segment.x0, x0);
        segment.x1 = std::min(segment.x1, x1);
        return segment.x1 > segment.x0;
    }
    if (segment.x0 < x0 || segment.x0 > x1)
        return false;
    segment.y0 = std::max(segment.y0, y0);
    segment.y1 = std::min(segment.y1, y1);
    return segment.y1 > segment.y0;
}

class Collector final : public OutputDev {
  public:
    explicit Collector(Page& page) : page_(page) {}

    const ScanSigns& scan_signs() const { return signs_; }

    bool upsideDown() override { return true; }
    bool useDrawChar() override { return true; }
    bool interpretType3Chars() override { return false; }
    // Patterns and shadings are painted, never rulings: skip them instead of having poppler
    // break them into many small fills.
    bool useTilingPatternFill() override { return true; }
    bool useShadedFills(int) override { return true; }
    bool tilingPatternFill(GfxState*, Gfx*, Catalog*, GfxTilingPattern*, const double*, int, int,
                           int, int, double, double) override {
        return true;
    }
    bool functionShadedFill(GfxState*, GfxFunctionShading*) override { return true; }
    bool axialShadedFill(GfxState*, GfxAxialShading*, double, double) override { return true; }
    bool radialShadedFill(GfxState*, GfxRadialShading*, double, double) override { return true; }
    bool gouraudTriangleShadedFill(GfxState*, GfxGouraudTriangleShading*) override { return true; }
    bool patchMeshShadedFill(GfxState*, GfxPatchMeshShading*) override { return true; }

    void drawChar(GfxState* state, double x, double y, double dx, double dy, double, double,
                  CharCode, int, const Unicode* u, int uLen) override {
        if (uLen <= 0 || is_blank(u, uLen))
            return;
        double bx, by, ax, ay, m11, m12, m21, m22, sx, sy;
        // The advance includes the character spacing, which is white after the glyph and
        // can be many times its width; the box is the glyph's own.
        state->textTransformDelta(state->getCharSpace() * state->getHorizScaling(), 0, &sx, &sy);
        state->transform(x, y, &bx, &by);
        state->transformDelta(dx - sx, dy - sy, &ax, &ay);
        state->getFontTransMat(&m11, &m12, &m21, &m22);
        const double size = std::hypot(m21, m22);
        if (size <= 0)
            return;
        // The glyph's box: from 0.2 of the size below the baseline to 0.8 above it, along the
        // advance. "Up" is the font's vertical axis as drawn.
        const double ux = m21, uy = m22;
        const double xs[] = {bx - 0.2 * ux, bx + 0.8 * ux, bx - 0.2 * ux + ax, bx + 0.8 * ux + ax};
        const double ys[] = {by - 0.2 * uy, by + 0.8 * uy, by - 0.2 * uy + ay, by + 0.8 * uy + ay};
        Glyph glyph{utf8(u, uLen),
                    *std::min_element(xs, xs + 4),
                    *std::min_element(ys, ys + 4),
                    *std::max_element(xs, xs + 4),
                    *std::max_element(ys, ys + 4),
                    size,
                    rotation(m11, m12),
                    spacing(state, sx, sy),
                    is_bold(state->getFont().get())};
        const double cx = (glyph.x0 + glyph.x1) / 2, cy = (glyph.top + glyph.bottom) / 2;
        PageBox clip;
        state->getClipBBox(&clip.x0, &clip.y0, &clip.x1, &clip.y1);
        if (cx < clip.x0 || cx > clip.x1 || cy < clip.y0 || cy > clip.y1)
            return;
        if (cx < 0 || cx > page_.width || cy < 0 || cy > page_.height)
            return;
        count_glyph(state->getRender() == 3, glyph.text);
        page_.glyphs.push_back(std::move(glyph));
    }

    void drawImageMask(GfxState* state, Object* ref, Stream* str, int width, int height,
                       bool invert, bool interpolate, bool inlineImg) override {
        cover(state);
        OutputDev::drawImageMask(state, ref, str, width, height, invert, interpolate, inlineImg);
    }
    void drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                   GfxImageColorMap* colorMap, bool interpolate, const int* maskColors,
                   bool inlineImg) override {
        cover(state);
        OutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate, maskColors,
                             inlineImg);
    }
    void drawMaskedImage(GfxState* state, Object*, Stream*, int, int, GfxImageColorMap*, bool,
                         Stream*, int, int, bool, bool) override {
        cover(state);
    }
    void drawSoftMaskedImage(GfxState* state, Object*, Stream*, int, int, GfxImageColorMap*, bool,
                             Stream*, int, int, GfxImageColorMap*, bool) override {
        cover(state);
    }

    void stroke(GfxState* state) override {
        GfxRGB colour;
        state->getStrokeRGB(&colour);
        if (state->getStrokeOpacity() <= 0 || is_white(colour))
            return;
        collect_path(state, false);
    }
    void fill(GfxState* state) override { filled(state); }
    void eoFill(GfxState* state) override { filled(state); }

  private:
    static double spacing(GfxState* state, double sx, double sy) {
        double x, y;
        state->transformDelta(sx, sy, &x, &y);
        return std::copysign(std::hypot(x, y), state->getCharSpace());
    }

    // Bold by the font descriptor's flags or weight, or by the font's name ("Arial-BoldMT").
    static bool is_bold(const GfxFont* font) {
        if (!font)
            return false;
        if (font->isBold() || font->getWeight() >= GfxFont::W600)
            return true;
        const std::optional<std::string>& name = font->getName();
        return name &&
               std::any_of(std::begin(bold_names), std::end(bold_names),
                           [&](const char* word) { return name->find(word) != std::string::npos; });
    }
    static constexpr const char* bold_names[] = {"Bold", "Black", "Heavy", "Semibold", "Demi"};

    static int rotation(double m11, double m12) {
        if (std::abs(m11) >= std::abs(m12))
            return m11 > 0 ? 0 : 2;
        return m12 > 0 ? 1 : 3;
    }

    // Invisible text (render mode 3) is what recognisers lay over a scanned picture.
    void count_glyph(bool invisible, const std::string& text) {
        if (!invisible) {
            ++signs_.visible_glyphs;
            return;
        }
        ++signs_.invisible_glyphs;
        for (const QChar c : QString::fromUtf8(text)) {
            ++signs_.invisible_characters;
            signs_.invisible_letters_digits += c.isLetterOrNumber() ? 1 : 0;
        }
    }

    // The share of the page an image covers: its unit square as drawn, clipped to the page.
    void cover(GfxState* state) {
        double xs[4], ys[4];
        const double corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i)
            state->transform(corners[i][0], corners[i][1], &xs[i], &ys[i]);
        const double x0 = std::max(0.0, *std::min_element(xs, xs + 4));
        const double x1 = std::min(page_.width, *std::max_element(xs, xs + 4));
        const double y0 = std::max(0.0, *std::min_element(ys, ys + 4));
        const double y1 = std::min(page_.height, *std::max_element(ys, ys + 4));
        if (x1 > x0 && y1 > y0 && page_.width > 0 && page_.height > 0)
            signs_.image_cover = std::min(
                1.0, signs_.image_cover + (x1 - x0) * (y1 - y0) / (page_.width * page_.height));
    }

    void filled(GfxState* state) {
        GfxRGB colour;
        state->getFillRGB(&colour);
        if (state->getFillOpacity() <= 0 || is_white(colour))
            return;
        collect_path(state, true);
    }

    void collect_path(GfxState* state, bool filled) {
        PageBox clip;
        state->getClipBBox(&clip.x0, &clip.y0, &clip.x1, &clip.y1);
        const GfxPath* path = state->getPath();
        for (int s = 0; s < path->getNumSubpaths(); ++s) {
            const GfxSubpath* subpath = path->getSubpath(s);
            std::vector<std::pair<double, double>> points;
            for (int i = 0; i < subpath->getNumPoints(); ++i) {
                double x, y;
                state->transform(subpath->getX(i), subpath->getY(i), &x, &y);
                points.emplace_back(x, y);
            }
            // A filled shape drawn thin stands for a line; any other is an area (shading, a
            // chart's bar or wedge).
            if (filled) {
                if (!add_thin_fill(points, subpath, clip))
                    add_area(points, clip);
                continue;
            }
            for (std::size_t i = 1; i < points.size(); ++i) {
                if (!subpath->getCurve(static_cast<int>(i)))
                    add(points[i - 1], points[i], clip);
            }
        }
    }

    static PageBox bounds(const std::vector<std::pair<double, double>>& points) {
        PageBox box{points[0].first, points[0].second, points[0].first, points[0].second};
        for (const auto& [x, y] : points) {
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y);
        }
        return box;
    }

    // A thin filled rectangle is a line along its middle; false when the shape is none.
    bool add_thin_fill(const std::vector<std::pair<double, double>>& points,
                       const GfxSubpath* subpath, const PageBox& clip) {
        if (points.size() < 4 || points.size() > 5)
            return false;
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (subpath->getCurve(static_cast<int>(i)))
                return false;
        }
        const auto [x0, y0, x1, y1] = bounds(points);
        if (y1 - y0 <= thin_fill && x1 - x0 > y1 - y0)
            add({x0, (y0 + y1) / 2}, {x1, (y0 + y1) / 2}, clip);
        else if (x1 - x0 <= thin_fill && y1 - y0 > x1 - x0)
            add({(x0 + x1) / 2, y0}, {(x0 + x1) / 2, y1}, clip);
        else
            return false;
        return true;
    }

    // The part of a filled shape's box that shows: inside the clip and the page. Dots and
    // slivers no wider than a thin fill are no area.
    void add_area(const std::vector<std::pair<double, double>>& points, const PageBox& clip) {
        if (points.empty() || page_.fills.size() >= max_fills)
            return;
        const PageBox box = bounds(points);
        const Fill fill{std::max({box.x0, clip.x0, 0.0}), std::max({box.y0, clip.y0, 0.0}),
                        std::min({box.x1, clip.x1, page_.width}),
                        std::min({box.y1, clip.y1, page_.height})};
        if (fill.x1 - fill.x0 > thin_fill && fill.bottom - fill.top > thin_fill)
            page_.fills.push_back(fill);
    }

    void add(std::pair<double, double> a, std::pair<double, double> b, const PageBox& clip) {
        if (page_.segments.size() >= max_segments)
            return;
        Segment segment;
        if (std::abs(a.second - b.second) <= axis_tolerance) {
            const double y = (a.second + b.second) / 2;
            segment = {std::min(a.first, b.first), y, std::max(a.first, b.first), y};
        } else if (std::abs(a.first - b.first) <= axis_tolerance) {
            const double x = (a.first + b.first) / 2;
            segment = {x, std::min(a.second, b.second), x, std::max(a.second, b.second)};
        } else {
            return;
        }
        if (clip_segment(segment, clip))
            page_.segments.push_back(segment);
    }

    Page& page_;
    ScanSigns signs_;
};

bool too_slow(void* data) {
    const auto* deadline = static_cast<std::chrono::steady_clock::time_point*>(data);
    return std::chrono::steady_clock::now() > *deadline;
}

} // namespace

PageDocument::PageDocument(std::unique_ptr<PDFDoc> document, QString languages)
    : document_(std::move(document)), languages_(std::move(languages)) {}
PageDocument::PageDocument(PageDocument&&) noexcept = default;
PageDocument& PageDocument::operator=(PageDocument&&) noexcept = default;
PageDocument::~PageDocument() = default;

PageDocument PageDocument::open(const QString& path, const QString& languages) {
    initialise_poppler();
    platform::check_readable(path);
    // Poppler takes UTF-8 names on every system (on Windows it widens them itself).
    auto document = std::make_unique<PDFDoc>(std::make_unique<GooString>(path.toStdString()));
    if (!document->isOk()) {
        const bool locked = document->getErrorCode() == errEncrypted;
        throw std::runtime_error(platform::open_failure_text(
            locked ? platform::OpenFailure::needs_password : platform::OpenFailure::damaged, path));
    }
    return PageDocument(std::move(document), languages);
}

int PageDocument::page_count() const {
    return document_->getNumPages();
}

Page PageDocument::page(int index, const std::function<void()>& on_recognising) const {
    if (index < 0 || index >= page_count())
        throw std::out_of_range("page index outside the document");
    const int number = index + 1;
    Page page;
    const bool turned = document_->getPageRotate(number) % 180 != 0;
    page.width =
        turned ? document_->getPageCropHeight(number) : document_->getPageCropWidth(number);
    page.height =
        turned ? document_->getPageCropWidth(number) : document_->getPageCropHeight(number);
    Collector collector(page);
    auto deadline = std::chrono::steady_clock::now() + page_time_limit;
    document_->displayPage(&collector, number, 72, 72, 0, false, true, false, too_slow, &deadline);
    if (!is_scanned(collector.scan_signs()))
        return page;
    if (on_recognising)
        on_recognising();
    // The recogniser's invisible text, poor as it is, gives way to the words read again.
    page.glyphs.clear();
    if (!scanned_)
        scanned_ = load_scanned_pages(languages_);
    scanned_->read(*document_, number, std::chrono::steady_clock::now() + recognition_time_limit,
                   page);
    return page;
}

} // namespace reader
