#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

struct Pix;
namespace tesseract {
class TessBaseAPI;
}

// The words of a scanned page's picture, read by Tesseract.
namespace reader {

struct RecognisedWord {
    std::string text;   // UTF-8
    double x0, x1;      // pixels
    double top, bottom; // pixels
    double baseline;    // pixels from the top, under the word's middle
    double size;        // pixels from the line's descenders to its ascenders
    float confidence;   // 0 to 100
};

class TextRecognition {
  public:
    // `languages` as "deu+eng"; empty: the system's language when installed, and English.
    explicit TextRecognition(QString languages);
    ~TextRecognition();
    TextRecognition(const TextRecognition&) = delete;
    TextRecognition& operator=(const TextRecognition&) = delete;

    // Every word the layout analysis finds, however unsure. Throws std::runtime_error when a
    // language is not installed or the time runs out.
    std::vector<RecognisedWord> words(Pix& grey, int dpi,
                                      std::chrono::steady_clock::time_point deadline);
    // The words of a picture holding one line of text, such as a lone figure in a cell that the
    // layout analysis of the whole page passed over.
    std::vector<RecognisedWord> line_words(Pix& line, int dpi,
                                           std::chrono::steady_clock::time_point deadline);

  private:
    void start();
    std::vector<RecognisedWord> recognised(Pix& picture, int dpi,
                                           std::chrono::steady_clock::time_point deadline);
    QString languages_;
    std::unique_ptr<tesseract::TessBaseAPI> api_;
};

// The languages chosen when none is named: the system's language when it is installed, then
// English.
QString automatic_languages(const std::vector<std::string>& installed, const QString& system);

} // namespace reader
