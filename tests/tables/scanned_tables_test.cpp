/*
 * Draws a small table as a tilted, noisy picture, wraps it in a PDF without going through real
 * paper, and expects tables::engine::read_tables to give back the same cells. The cases vary the
 * grid, the shading and the width of the first column, and the progress reports must show that
 * text recognition ran. A separate test points standard error at a file to see that Leptonica
 * writes nothing there once the scanned-pages library has been loaded.
 */
#include "reader/scanned_pages.h"
#include "tables/engine/extractors.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/scanned_pdf.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <leptonica/allheaders.h>
#include <random>
#include <unistd.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A table and the left edges of its columns in points, the last one closing the grid.
struct Layout {
    // The first row is the header. Its cells, like those of the other rows, are both what is drawn
    // and what is expected back.
    Rows rows;
    // Four edges bound three columns, so a row can have no more than three cells.
    std::array<double, 4> column_left;
};

const Layout prices = {{{"Item", "Quantity", "Price"},
                        {"Apples", "12", "4.50"},
                        {"Cheese", "7", "2.25"},
                        {"Coffee", "25", "13.40"}},
                       {72, 222, 342, 462}};

// Lone figures in a narrow first column.
const Layout numbered = {{{"No.", "Item", "Price"},
                          {"1", "Apples", "2.25"},
                          {"2", "Cheese", "9.80"},
                          {"3", "Coffee", "13.40"}},
                         {72, 112, 262, 382}};

constexpr int dpi = 300;
// In points from the top of the page. Four rows run from 120 to 216.
constexpr double first_row = 120, row_height = 24;

// There are 72 points to an inch, so 72 points become 300 pixels and the letter page of 612 x 792
// points becomes 2550 x 3300.
double pixels(double points) {
    return points * dpi / 72;
}

// A letter-size page with the table, printed, tilted half a degree and scanned at 300 dpi
// with noise: with its grid drawn when `ruled`, its header and every other row shaded grey when
// `shaded`.
QImage scanned_table(const Layout& table, bool ruled, bool shaded) {
    QImage picture(static_cast<int>(pixels(612)), static_cast<int>(pixels(792)),
                   QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moves the origin to the middle of the page, turns, and moves it back, so the page tilts
        // about its centre. Turned about the corner, the table would also be shifted.
        painter.translate(picture.width() / 2.0, picture.height() / 2.0);
        painter.rotate(0.5);
        painter.translate(-picture.width() / 2.0, -picture.height() / 2.0);
        QFont font("DejaVu Sans");
        font.setPixelSize(static_cast<int>(pixels(12)));
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, pixels(0.8)));
        const double bottom = first_row + row_height * static_cast<double>(table.rows.size());
        // Shades rows 0 and 2 of the four. This comes before the grid and the text, which would
        // otherwise be painted over.
        for (std::size_t row = 0; shaded && row < table.rows.size(); row += 2)
            painter.fillRect(QRectF(pixels(table.column_left[0]),
                                    pixels(first_row + row_height * static_cast<double>(row)),
                                    pixels(table.column_left[3] - table.column_left[0]),
                                    pixels(row_height)),
                             QColor(175, 175, 175));
        if (ruled) {
            // One line more than there are rows, as the last one closes the grid at the bottom.
            for (std::size_t row = 0; row <= table.rows.size(); ++row) {
                const double y = pixels(first_row + row_height * static_cast<double>(row));
                painter.drawLine(QPointF(pixels(table.column_left[0]), y),
                                 QPointF(pixels(table.column_left[3]), y));
            }
            for (double x : table.column_left)
                painter.drawLine(QPointF(pixels(x), pixels(first_row)),
                                 QPointF(pixels(x), pixels(bottom)));
        }
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            for (std::size_t column = 0; column < table.rows[row].size(); ++column) {
                // The baseline lies seven tenths of the way down the row: 120 + 16.8 = 136.8
                // points for the header.
                const double baseline =
                    first_row + row_height * static_cast<double>(row) + row_height * 0.7;
                // Text starts 6 points inside its column, clear of the ruling on the left edge.
                painter.drawText(QPointF(pixels(table.column_left[column] + 6), pixels(baseline)),
                                 QString::fromStdString(table.rows[row][column]));
            }
        }
    }
    // A fixed seed keeps the noise the same from case to case. It is added once the painter is
    // gone, so it covers paper, shading and ink alike.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 10);
    for (int y = 0; y < picture.height(); ++y) {
        // Clamped before the cast, since noise on white paper or black ink would otherwise leave
        // the range of a byte.
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            line[x] = static_cast<uchar>(std::clamp(line[x] + noise(random), 0.0, 255.0));
    }
    return picture;
}

// A cell without a value becomes an empty string, so the result can be compared with the plain
// strings of a Layout.
Rows texts(const tables::engine::Table& table) {
    Rows rows;
    for (const auto& row : table) {
        auto& texts = rows.emplace_back();
        for (const auto& cell : row)
            texts.push_back(cell.value_or(""));
    }
    return rows;
}

struct ScannedCase {
    const char* name;
    // Points to one of the constant layouts above, which outlive the cases; nothing is owned here.
    const Layout* table;
    bool ruled, shaded;
};

void PrintTo(const ScannedCase& scanned_case, std::ostream* out) {
    *out << scanned_case.name;
}

class ScannedTables : public testing::TestWithParam<ScannedCase> {
  protected:
    QTemporaryDir folder;
};

TEST_P(ScannedTables, ComeOutWithTheirCells) {
    const QString path = folder.filePath("scan.pdf");
    fixtures::write_file(path, fixtures::scanned_pdf(scanned_table(
                                   *GetParam().table, GetParam().ruled, GetParam().shaded)));
    std::vector<QString> reports;
    const platform::Progress progress(
        [&](const QString& text, qint64, qint64) { reports.push_back(text); }, nullptr);
    const auto tables = tables::engine::read_tables(path, "1", progress);
    // Fatal, because front() on an empty result would be undefined.
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(texts(tables.front()), GetParam().table->rows);
    // The second report shows that the page went through recognition and was not read as ordinary
    // text.
    EXPECT_EQ(reports,
              (std::vector<QString>{"Reading page 1 of 1", "Recognising text on page 1 of 1"}));
}

INSTANTIATE_TEST_SUITE_P(Scans, ScannedTables,
                         testing::Values(ScannedCase{"Ruled", &prices, true, false},
                                         ScannedCase{"Unruled", &prices, false, false},
                                         ScannedCase{"RuledShadedRows", &prices, true, true},
                                         ScannedCase{"UnruledShadedRows", &prices, false, true},
                                         ScannedCase{"RuledLoneFigures", &numbered, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leptonica reports its own failures on standard error, where they would come before the one line
// a refusal is; the library that reads scanned pages keeps it quiet from its start.
TEST(ScannedPagesLibrary, KeepsLeptonicaOffStandardError) {
    const QString languages = "eng";
    // The function returns a bare pointer, which the unique_ptr takes over. The object stays alive
    // through the whole test.
    const std::unique_ptr<reader::ScannedPages> pages(glorvane_scanned_pages(&languages));
    QTemporaryDir folder;
    const QString captured = folder.filePath("stderr");
    // Empties the buffer first, so that earlier output goes to the real standard error and not
    // into the file.
    std::fflush(stderr);
    // Keeps a second descriptor for the real standard error, needed to put it back below.
    const int saved = dup(STDERR_FILENO);
    const int capture = open(QFile::encodeName(captured).constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(capture, 0);
    // From here on, whatever this process writes to descriptor 2 lands in the file, including
    // output from C libraries.
    dup2(capture, STDERR_FILENO);
    EXPECT_EQ(pixCreate(0, 0, 8), nullptr); // a failure Leptonica would report
    // Flushed while the file is still in place; otherwise a buffered message would come out after
    // the switch back and be missed.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(capture);
    EXPECT_EQ(QFileInfo(captured).size(), 0);
}

} // namespace
