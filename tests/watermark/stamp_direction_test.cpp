#include "platform/pdf_document.h"
#include "platform/pdf_writer.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/watermark/pdf_probe.h"
#include "watermark/stamp_bidi_runs.h"
#include "watermark/stamp_colour.h"
#include "watermark/stamp_run.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using watermark::DirectionRun;

TEST(VisualRuns, PlaceEachStretchOfOneDirectionAsTheBidirectionalAlgorithmDoes) {
    const struct {
        const char* text;
        std::vector<DirectionRun> runs; // from left to right
    } cases[] = {
        {"DRAFT", {{0, 5, false}}},
        {"مسودة", {{0, 5, true}}},
        // A line that starts right to left keeps its Latin word and its digits left to right,
        // placed left of the Arabic or Hebrew.
        {"سري DRAFT", {{4, 5, false}, {0, 4, true}}},
        {"سري 2024", {{4, 4, false}, {0, 4, true}}},
        {"טיוטה 2024", {{6, 4, false}, {0, 6, true}}},
        {"DRAFT מסמך", {{0, 6, false}, {6, 4, true}}},
        // Digits after Arabic letters belong to the right-to-left stretch.
        {"DRAFT مسودة 2024", {{0, 6, false}, {12, 4, false}, {6, 6, true}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto code_points = QString::fromUtf8(c.text).toUcs4();
        EXPECT_EQ(watermark::visual_runs(std::u32string(code_points.begin(), code_points.end())),
                  c.runs)
            << c.text;
    }
}

QString reversed(const char* text) {
    QString letters = QString::fromUtf8(text);
    std::reverse(letters.begin(), letters.end());
    return letters;
}

class StampDirection : public testing::Test {
  protected:
    // A one-page A4 document with `text` stamped in red, written to a file.
    QString stamped(const QString& text) {
        auto document = platform::pdf::Document::open_memory(
            fixtures::labelled_pdf({.pages = 1, .width = 595, .height = 842}), "fixture");
        watermark::stamp_range(document, text, watermark::_hex_to_rgb01("#ff0000"), {1, 1});
        const QString path = folder.filePath(QString("stamped%1.pdf").arg(++outputs));
        platform::pdf::write(document, path);
        return path;
    }

    QTemporaryDir folder;
    int outputs = 0;
};

TEST_F(StampDirection, DrawsMixedTextInVisualOrderAndReadsItBackAsTyped) {
    const struct {
        const char* text;
        QString drawn; // letters from left to right along the stamp
    } cases[] = {
        {"سري DRAFT", "DRAFT" + reversed("سري")},
        {"سري 2024", "2024" + reversed("سري")},
        {"טיוטה 2024", "2024" + reversed("טיוטה")},
        {"DRAFT מסמך", "DRAFT" + reversed("מסמך")},
        {"DRAFT مسودة 2024", "DRAFT2024" + reversed("مسودة")},
        {"مسودة", reversed("مسودة")},
        {"Черновик", "Черновик"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString path = stamped(text);
        EXPECT_EQ(probe::drawn_letters(path, 1), c.drawn) << c.text;
        QString typed = text;
        typed.removeIf([](QChar character) { return character.isSpace(); });
        EXPECT_TRUE(probe::typed_letters(path, 1).contains(typed))
            << c.text << " read back as " << probe::typed_letters(path, 1).toStdString();
    }
}

TEST_F(StampDirection, JoinedArabicLettersShowNoDarkerSeams) {
    const QImage page = probe::render_page(stamped("مسودة سرية للغاية"), 1, 72);
    ASSERT_FALSE(page.isNull());
    int ink = 0;
    int darkest = 255;
    for (int row = 0; row < page.height(); ++row)
        for (int column = 0; column < page.width(); ++column) {
            const QRgb pixel = page.pixel(column, row);
            if (qRed(pixel) < qGreen(pixel) + 20)
                continue;
            ++ink;
            darkest = std::min(darkest, qGreen(pixel));
        }
    EXPECT_GT(ink, 5000);
    // Red at opacity 0.2 on white paper is (255, 204, 204); two layers would show 163.
    EXPECT_GE(darkest, 202);
}

} // namespace
