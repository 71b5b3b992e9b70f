/*
 * Finds a font in the Windows fonts folder by reading the files with HarfBuzz: the first face, in
 * ranking order, that holds every drawn character is returned. Files are opened one by one as the
 * search goes on, so a text that the first file covers needs no other. Faces that fall short are
 * kept with their character sets, because missing_characters() needs them to name what could not
 * be drawn.
 */
#include "watermark/font_lookup.h"

#include "watermark/shaping_module/c_deleter.h"

#include <QDir>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <hb.h>
#include <memory>
#include <optional>
#include <vector>
#include <windows.h>

namespace watermark {

namespace {

using Blob = std::unique_ptr<hb_blob_t, CDeleter<hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, CDeleter<hb_face_destroy>>;
using Set = std::unique_ptr<hb_set_t, CDeleter<hb_set_destroy>>;

// Bold sans-serif faces that come with Windows, best first: Latin, Greek and Cyrillic, then
// those of other scripts.
const QStringList preferred_files{
    "arialbd.ttf", "segoeuib.ttf", "tahomabd.ttf", "verdanab.ttf", "calibrib.ttf", "msyhbd.ttc",
    "YuGothB.ttc", "malgunbd.ttf", "NirmalaB.ttf", "leelaub.ttf",  "ebrimabd.ttf", "seguisym.ttf",
};

QString fonts_folder() {
    wchar_t windows[MAX_PATH] = {};
    // The length excludes the terminating null. It is 0 on failure, which leaves just "/Fonts" as
    // the folder.
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    return QDir::fromNativeSeparators(QString::fromWCharArray(windows, static_cast<int>(length))) +
           "/Fonts";
}

// The fonts in ranking order: the preferred ones there are, then every other by name.
QStringList ranked_files() {
    const QDir folder(fonts_folder());
    QStringList ranked;
    for (const QString& name : preferred_files)
        if (folder.exists(name))
            ranked << folder.filePath(name);
    const QStringList all =
        folder.entryList({"*.ttf", "*.ttc", "*.otf"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Compared without regard to case, as Windows treats file names, so that ARIALBD.TTF is not
    // ranked a second time.
    for (const QString& name : all)
        if (!preferred_files.contains(name, Qt::CaseInsensitive))
            ranked << folder.filePath(name);
    return ranked;
}

// A face that was read, with the characters it maps. The set has a single owner, so a candidate
// can be moved but not copied.
struct Candidate {
    FontFile file;
    Set characters;
};

// A file that cannot be opened gives an empty list, and the search goes on with the next. A
// collection gives one candidate per face, numbered from 0, which is the index FontFile carries.
std::vector<Candidate> faces_of(const QString& path) {
    std::vector<Candidate> faces;
    const std::string name = QDir::toNativeSeparators(path).toStdString();
    const Blob blob(hb_blob_create_from_file_or_fail(name.c_str()));
    if (!blob)
        return faces;
    const unsigned count = hb_face_count(blob.get());
    for (unsigned index = 0; index < count; ++index) {
        // Needed only while its characters are collected: the set is filled with its own copy of
        // them and outlives both the face and the blob.
        const Face face(hb_face_create(blob.get(), index));
        Set characters(hb_set_create());
        hb_face_collect_unicodes(face.get(), characters.get());
        faces.push_back({FontFile{name, static_cast<int>(index)}, std::move(characters)});
    }
    return faces;
}

// Keeps repeated characters; missing_characters() sees to it that each is named once.
std::vector<char32_t> drawn_characters(const QString& text) {
    std::vector<char32_t> drawn;
    for (const char32_t c : text.toUcs4())
        if (!drawn_by_no_font(c))
            drawn.push_back(c);
    return drawn;
}

// An empty list is held by any face, so a text made up only of undrawn characters gets the first
// face in the ranking.
bool holds_all(const hb_set_t* held, const std::vector<char32_t>& characters) {
    for (const char32_t c : characters)
        if (!hb_set_has(held, c))
            return false;
    return true;
}

// The characters no candidate holds; when each is held by one, those the best one lacks.
QString missing_characters(const std::vector<char32_t>& characters,
                           const std::vector<Candidate>& candidates) {
    QString missing;
    // Holds the characters already looked at, held or not, so that a repeated one is neither
    // searched for again nor named twice.
    QSet<char32_t> seen;
    for (const char32_t c : characters) {
        if (seen.contains(c))
            continue;
        seen.insert(c);
        const bool held =
            std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& font) {
                return hb_set_has(font.characters.get(), c);
            });
        if (!held)
            missing += QString::fromUcs4(&c, 1);
    }
    // The check for no candidates also guards the call to front() below.
    if (!missing.isEmpty() || candidates.empty())
        return missing;
    // The first loop has put every character in here, so without clearing it the second loop would
    // name none. It is reached when each character has a font but no single face holds them all,
    // as with Latin in one file and Thai in another.
    seen.clear();
    for (const char32_t c : characters)
        if (!seen.contains(c) && !hb_set_has(candidates.front().characters.get(), c)) {
            seen.insert(c);
            missing += QString::fromUcs4(&c, 1);
        }
    return missing;
}

} // namespace

FontFile find_bold_sans_font(const QString& text) {
    const std::vector<char32_t> characters = drawn_characters(text);
    std::vector<Candidate> candidates;
    for (const QString& path : ranked_files())
        for (auto& face : faces_of(path)) {
            if (holds_all(face.characters.get(), characters))
                return face.file;
            // Candidates are added in ranking order, which is what makes front() the best one in
            // missing_characters().
            candidates.push_back(std::move(face));
        }
    throw UndrawableText(missing_characters(characters, candidates));
}

} // namespace watermark
