/*
 * Finds a bold sans-serif font that holds every drawn character of a text, by way of fontconfig.
 * The best match is tried first, and only when it falls short is the whole ranking searched from
 * the top. If that fails too, the characters to blame are gathered for the exception. Strings and
 * character sets read out of a font pattern still belong to that pattern, so they are not freed
 * here and must not be used after it is gone.
 */
#include "watermark/font_lookup.h"

#include "watermark/shaping_module/c_deleter.h"

#include <QList>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <optional>

namespace watermark {

namespace {

using Config = std::unique_ptr<FcConfig, CDeleter<FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, CDeleter<FcPatternDestroy>>;
using CharSet = std::unique_ptr<FcCharSet, CDeleter<FcCharSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, CDeleter<FcFontSetDestroy>>;

// Leaves out the characters that need no glyph; otherwise a font could be turned down for lacking
// a joiner or a line break it never has to draw.
CharSet characters_of(const QString& text) {
    CharSet characters(FcCharSetCreate());
    for (const char32_t c : text.toUcs4())
        if (!drawn_by_no_font(c))
            FcCharSetAddChar(characters.get(), c);
    return characters;
}

// A font that reports no character set counts as unfit. An empty set of wanted characters fits any
// font that reports one.
bool holds_all(FcPattern* font, const FcCharSet* characters) {
    FcCharSet* held = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &held) == FcResultMatch &&
           FcCharSetIsSubset(characters, held);
}

// Gives nothing for a font without a file, so that the search moves on to the next one. The path
// is copied and so outlives the pattern.
std::optional<FontFile> file_of(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

// The characters of `text` that no font of `fonts` holds; when every one is held by some
// font but no font holds them all, those that the best ranked font lacks.
QString missing_characters(const QString& text, FcFontSet* fonts) {
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        // missing also serves as the list of characters already named, so a repeated one is
        // reported once.
        if (drawn_by_no_font(c) || missing.contains(QString::fromUcs4(&c, 1)))
            continue;
        bool held = false;
        for (int i = 0; i < fonts->nfont && !held; ++i) {
            FcCharSet* set = nullptr;
            held = FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &set) == FcResultMatch &&
                   FcCharSetHasChar(set, c);
        }
        if (!held)
            missing += QString::fromUcs4(&c, 1);
    }
    // The check for an empty list also guards the access to fonts[0] below.
    if (!missing.isEmpty() || fonts->nfont == 0)
        return missing;
    // Stays null when the best font reports no character set; every drawn character then counts as
    // missing.
    FcCharSet* best = nullptr;
    FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &best);
    for (const char32_t c : text.toUcs4())
        if (!drawn_by_no_font(c) && !(best && FcCharSetHasChar(best, c)) &&
            !missing.contains(QString::fromUcs4(&c, 1)))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

} // namespace

FontFile find_bold_sans_font(const QString& text) {
    const Config config(FcInitLoadConfigAndFonts());
    if (!config)
        throw std::runtime_error("Cannot load the font configuration");
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold")));
    const CharSet characters = characters_of(text);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions have to come before matching: they apply the configured rules, such as
    // those that put real families behind the generic name sans-serif, and fill in the defaults.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    // FcFontMatch() gives the nearest font even when that lacks some of the characters, so its set
    // has to be checked.
    if (match && holds_all(match.get(), characters.get()))
        if (auto file = file_of(match.get()))
            return *file;
    // The best match lacks some characters: the next font, in fontconfig's ranking, that
    // holds them all.
    const FontSet ranked(FcFontSort(config.get(), pattern.get(), FcFalse, nullptr, &result));
    if (!ranked)
        throw UndrawableText(text);
    // The ranking is not trimmed (FcFalse). Trimming drops a font that adds no character to those
    // before it: one holding Latin and Greek would vanish behind a Latin font and a Greek font,
    // though it alone could draw a text mixing both.
    for (int i = 0; i < ranked->nfont; ++i)
        if (holds_all(ranked->fonts[i], characters.get()))
            if (auto file = file_of(ranked->fonts[i]))
                return *file;
    throw UndrawableText(missing_characters(text, ranked.get()));
}

} // namespace watermark
