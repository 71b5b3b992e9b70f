/*
 * Turns a text into positioned glyphs and a font program cut down to them. shape_text picks a font
 * for the text and opens it; the text is then split into direction runs, each shaped by HarfBuzz
 * and appended in the order it is placed. The glyphs gathered that way decide what the subset
 * keeps, so shaping has to come before subsetting. The HarfBuzz objects sit in owning pointers,
 * and a font that cannot be opened or subset throws std::runtime_error.
 */
#include "watermark/font_lookup.h"
#include "watermark/shaping_module/c_deleter.h"
#include "watermark/shaping_module/shaping.h"

#include <QCryptographicHash>
#include <QList>
#include <algorithm>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>

namespace watermark::shaping {

namespace {

using Blob = std::unique_ptr<hb_blob_t, CDeleter<hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, CDeleter<hb_face_destroy>>;
using Font = std::unique_ptr<hb_font_t, CDeleter<hb_font_destroy>>;
using Buffer = std::unique_ptr<hb_buffer_t, CDeleter<hb_buffer_destroy>>;
using SubsetInput = std::unique_ptr<hb_subset_input_t, CDeleter<hb_subset_input_destroy>>;

// HarfBuzz hands back an empty face, not null, for data it cannot parse, so a glyph count of 0 is
// the sign of an unreadable font. The face holds its own reference to the blob, which may
// therefore be released on return.
Face open_face(const FontFile& file) {
    Blob blob(hb_blob_create_from_file_or_fail(file.path.c_str()));
    if (!blob)
        throw std::runtime_error("Cannot read the font " + file.path);
    Face face(hb_face_create(blob.get(), static_cast<unsigned>(file.index)));
    if (hb_face_get_glyph_count(face.get()) == 0)
        throw std::runtime_error("Cannot read the font " + file.path);
    return face;
}

// The characters each glyph of `run` stands for: a cluster's text goes to its first glyph.
void assign_characters(const std::u32string& text, const DirectionRun& run,
                       const hb_glyph_info_t* infos, std::vector<ShapedGlyph>& glyphs) {
    // Cluster values are indices into the whole text, and a cluster reaches up to the next higher
    // one or the run's end. In a run of 3 characters from 0 with clusters 0 and 2, the first glyph
    // gets characters 0 and 1, the second gets character 2. The sorted set makes this work for
    // right-to-left runs too, whose clusters come in falling order.
    std::set<unsigned> starts;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        starts.insert(infos[i].cluster);
    std::set<unsigned> given;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const unsigned start = infos[i].cluster;
        // Further glyphs of a cluster keep empty characters, so its text is not given twice.
        if (!given.insert(start).second)
            continue;
        const auto next = starts.upper_bound(start);
        const unsigned end =
            next == starts.end() ? static_cast<unsigned>(run.start + run.length) : *next;
        glyphs[i].characters = QString::fromUcs4(text.data() + start, end - start);
    }
}

// One run shaped in its own direction, the text around it as context, its glyphs from left
// to right.
std::vector<ShapedGlyph> shape(hb_font_t* font, const std::u32string& text,
                               const DirectionRun& run) {
    Buffer buffer(hb_buffer_create());
    // Passing the whole text with an offset, not a slice, makes clusters count from the start of
    // the text, as assign_characters expects.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(run.start),
                        run.length);
    hb_buffer_set_direction(buffer.get(), run.right_to_left ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Guessing fills in script and language from the added text and leaves the direction set above
    // alone.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i].glyph = infos[i].codepoint;
        glyphs[i].font_advance = hb_font_get_glyph_h_advance(font, infos[i].codepoint);
        glyphs[i].shaped_advance = positions[i].x_advance;
    }
    assign_characters(text, run, infos, glyphs);
    return glyphs;
}

// The whole text, run after run in the order they are placed.
std::vector<ShapedGlyph> shape_in_visual_order(hb_font_t* font, const QString& text) {
    // Runs count code points, so the UTF-16 text is widened first; a surrogate pair would
    // otherwise count as two.
    const QList<uint> code_points = text.toUcs4();
    const std::u32string characters(code_points.begin(), code_points.end());
    std::vector<ShapedGlyph> glyphs;
    for (const DirectionRun& run : visual_runs(characters)) {
        auto shaped = shape(font, characters, run);
        glyphs.insert(glyphs.end(), shaped.begin(), shaped.end());
    }
    return glyphs;
}

std::string subset_program(hb_face_t* face, const std::vector<ShapedGlyph>& glyphs,
                           bool& cff_outlines) {
    SubsetInput input(hb_subset_input_create_or_fail());
    if (!input)
        throw std::runtime_error("Cannot subset the watermark font");
    hb_set_t* glyph_set = hb_subset_input_glyph_set(input.get());
    hb_set_add(glyph_set, 0);
    for (const auto& glyph : glyphs)
        hb_set_add(glyph_set, glyph.glyph);
    // Kept glyph indices let the content use the indices the shaping gave.
    hb_subset_input_set_flags(input.get(),
                              HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    const Face subset(hb_subset_or_fail(face, input.get()));
    if (!subset)
        throw std::runtime_error("Cannot subset the watermark font");
    const Blob blob(hb_face_reference_blob(subset.get()));
    // A font without a glyf table gives an empty blob, which is taken to mean CFF outlines.
    const Blob glyf(hb_face_reference_table(subset.get(), HB_TAG('g', 'l', 'y', 'f')));
    cff_outlines = hb_blob_get_length(glyf.get()) == 0;
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob.get(), &length);
    return {data, length};
}

// Drops spaces, control and non-ASCII bytes and PDF delimiters, so the rest can be written as a
// PDF name without escapes.
std::string postscript_name(hb_face_t* face) {
    char name[128] = {};
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    std::string result;
    for (const char* c = name; *c; ++c)
        if (*c > ' ' && *c < 127 &&
            std::string_view("[](){}<>/%#").find(*c) == std::string_view::npos)
            result += *c;
    return result.empty() ? "WatermarkSans" : result;
}

// Six capital letters that tell this subset apart from other subsets of the font.
std::string subset_tag(const QString& text) {
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    std::string tag;
    // A hash byte of 27 gives 27 % 26 = 1, so 'B'; the same text yields the same tag.
    for (int i = 0; i < 6; ++i)
        tag += static_cast<char>('A' + static_cast<unsigned char>(hash[i]) % 26);
    return tag;
}

int metric(hb_font_t* font, hb_ot_metrics_tag_t tag, int fallback) {
    hb_position_t value = 0;
    return hb_ot_metrics_get_position(font, tag, &value) ? value : fallback;
}

} // namespace

UnicodeRun shape_text(const QString& text) {
    const Face face = open_face(find_bold_sans_font(text));
    const Font font(hb_font_create(face.get()));
    UnicodeRun run;
    run.units_per_em = std::max(1u, hb_face_get_upem(face.get()));
    run.glyphs = shape_in_visual_order(font.get(), text);
    run.font_program = subset_program(face.get(), run.glyphs, run.cff_outlines);
    run.font_name = subset_tag(text) + "+" + postscript_name(face.get());
    const int em = static_cast<int>(run.units_per_em);
    // With 1000 units per em the fallbacks are 800, -200 and 700; the descent is negative, below
    // the baseline.
    run.ascent = metric(font.get(), HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, em * 4 / 5);
    run.descent = metric(font.get(), HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, -em / 5);
    run.cap_height = metric(font.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, em * 7 / 10);
    return run;
}

} // namespace watermark::shaping
