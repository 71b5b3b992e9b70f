/*
 * Recognises the words in a grey picture with tesseract and gives each its text, box, baseline,
 * size and confidence, measured in the picture's pixels. The engine is started by the first call
 * of words or line_words and kept for later ones; each of the two sets its page mode and leaves
 * the rest to recognised. A start that fails drops the engine, so the next call tries afresh. Mode
 * and image are state of the one engine, so calls on the same object must not overlap.
 */
#include "reader/text_recognition.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace reader {

namespace {

std::string install_hint(const QString& languages) {
    return "text recognition in \"" + languages.toStdString() +
           "\" is not installed (apt install tesseract-ocr-<language>)";
}

// Language names go into file names: letters, digits and underscores only ("chi_sim").
bool well_formed(const QString& languages) {
    // "deu+eng" matches; "deu+" and the empty string do not, which is why start tests for
    // automatic first.
    static const QRegularExpression form("^[A-Za-z0-9_]+(\\+[A-Za-z0-9_]+)*$");
    return form.match(languages).hasMatch();
}

} // namespace

// With "deu" as the system language the result is "deu+eng" if deu is installed and "eng" if not.
// A system language of "eng" is not paired, as it would be named twice.
QString automatic_languages(const std::vector<std::string>& installed, const QString& system) {
    const auto has = [&](const QString& language) {
        return std::find(installed.begin(), installed.end(), language.toStdString()) !=
               installed.end();
    };
    if (system != "eng" && !system.isEmpty() && has(system))
        return system + "+eng";
    return "eng";
}

TextRecognition::TextRecognition(QString languages) : languages_(std::move(languages)) {}
TextRecognition::~TextRecognition() = default;

void TextRecognition::start() {
    api_ = std::make_unique<tesseract::TessBaseAPI>();
    // Tesseract's own messages would land on the caller's standard error.
    api_->SetVariable("debug_file", "/dev/null");
    const bool automatic = languages_.isEmpty();
    const QString first = automatic ? "eng" : languages_;
    // The form is tested first, so a malformed name is refused without being handed to Init.
    if ((!automatic && !well_formed(languages_)) ||
        api_->Init(nullptr, first.toUtf8().constData(), tesseract::OEM_DEFAULT) != 0) {
        api_.reset();
        throw std::runtime_error(install_hint(first));
    }
    // The installed languages can be listed once Init has settled the data folder, so eng is
    // loaded first and a second Init follows when the choice differs.
    if (automatic) {
        std::vector<std::string> installed;
        api_->GetAvailableLanguagesAsVector(&installed);
        const QString chosen =
            automatic_languages(installed, QLocale::languageToCode(QLocale::system().language(),
                                                                   QLocale::ISO639Part2T));
        if (chosen != first &&
            api_->Init(nullptr, chosen.toUtf8().constData(), tesseract::OEM_DEFAULT) != 0) {
            api_.reset();
            throw std::runtime_error(install_hint(chosen));
        }
        languages_ = chosen;
    }
    std::vector<std::string> loaded;
    api_->GetLoadedLanguagesAsVector(&loaded);
    // Init can succeed with some of the languages missing, so the loaded ones are counted:
    // "deu+eng" has one plus sign and must give two.
    if (static_cast<qsizetype>(loaded.size()) != languages_.count('+') + 1) {
        api_.reset();
        throw std::runtime_error(install_hint(languages_));
    }
    // Light text on dark ground is rare in tables; looking for it costs a second reading.
    api_->SetVariable("tessedit_do_invert", "0");
}

std::vector<RecognisedWord> TextRecognition::words(Pix& grey, int dpi,
                                                   std::chrono::steady_clock::time_point deadline) {
    if (!api_)
        start();
    // The layout analysis of whole pages keeps numbers whole ("28.00"), where reading sparse
    // text parts them at the point.
    api_->SetPageSegMode(tesseract::PSM_AUTO);
    return recognised(grey, dpi, deadline);
}

std::vector<RecognisedWord>
TextRecognition::line_words(Pix& line, int dpi, std::chrono::steady_clock::time_point deadline) {
    if (!api_)
        start();
    api_->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    return recognised(line, dpi, deadline);
}

std::vector<RecognisedWord>
TextRecognition::recognised(Pix& picture, int dpi, std::chrono::steady_clock::time_point deadline) {
    api_->SetImage(&picture);
    api_->SetSourceResolution(dpi);
    tesseract::ETEXT_DESC monitor;
    monitor.end_time = deadline;
    // The clock is checked as well as the result, so a reading that finishes late is refused too.
    if (api_->Recognize(&monitor) != 0 || monitor.deadline_exceeded())
        throw std::runtime_error("the page's text could not be recognised in time");
    std::vector<RecognisedWord> words;
    std::unique_ptr<tesseract::ResultIterator> word(api_->GetIterator());
    if (!word)
        return words;
    constexpr auto level = tesseract::RIL_WORD;
    do {
        const std::unique_ptr<char[]> text(word->GetUTF8Text(level));
        int left, top, right, bottom, x1, y1, x2, y2;
        // Here continue goes on to the loop's Next, so a word without text or box is passed over
        // and the reading proceeds.
        if (!text || !word->BoundingBox(level, &left, &top, &right, &bottom))
            continue;
        // A word without a baseline of its own sits on its box's bottom.
        if (!word->Baseline(level, &x1, &y1, &x2, &y2)) {
            x1 = left;
            x2 = right;
            y1 = y2 = bottom;
        }
        const std::string spelled = QString::fromUtf8(text.get()).trimmed().toStdString();
        if (spelled.empty())
            continue;
        float row_height = 0, descenders = 0, ascenders = 0;
        word->RowAttributes(&row_height, &descenders, &ascenders);
        const double middle = (left + right) / 2.0;
        // A baseline may slope, so its height is taken at the word's middle: from (100, 500) to
        // (200, 504), a box from 100 to 200 gives 502. With x1 equal to x2 the division would be
        // by zero, so y1 serves.
        const double baseline =
            x2 == x1 ? y1 : y1 + (y2 - y1) * (middle - x1) / static_cast<double>(x2 - x1);
        // The size is at least the height of the word's box, whatever the row reports.
        const double size = std::max<double>(row_height - descenders, bottom - top);
        words.push_back({spelled, double(left), double(right), double(top), double(bottom),
                         baseline, size, word->Confidence(level)});
    } while (word->Next(level));
    // Frees the results and the image but keeps the loaded languages for the next call.
    api_->Clear();
    return words;
}

} // namespace reader
