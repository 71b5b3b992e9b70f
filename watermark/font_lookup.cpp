/*
 * Asks fontconfig for the scalable bold sans-serif font that best matches the characters of a
 * text, and returns its file and face index. The pattern is filled first, then completed by the
 * configuration's rules and the defaults, and only then matched.
 */
#include "watermark/font_lookup.h"

#include "watermark/c_deleter.h"

#include <QList>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <stdexcept>

namespace watermark {

namespace {

using Config = std::unique_ptr<FcConfig, CDeleter<FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, CDeleter<FcPatternDestroy>>;
using CharSet = std::unique_ptr<FcCharSet, CDeleter<FcCharSetDestroy>>;

} // namespace

FontFile find_bold_sans_font(const QString& text) {
    const Config config(FcInitLoadConfigAndFonts());
    if (!config)
        throw std::runtime_error("Cannot load the font configuration");
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold")));
    const CharSet characters(FcCharSetCreate());
    // toUcs4() joins surrogate pairs, so a character above U+FFFF is added as one code point.
    for (const char32_t c : text.toUcs4())
        FcCharSetAddChar(characters.get(), c);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    // Points into the match, which owns the string; the returned FontFile holds its own copy.
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error("No font can draw the watermark text");
    // Stays 0, the first face, when the match carries no index.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

} // namespace watermark
