#include "platform/pdf_document.h"
#include "platform/pdf_error.h"
#include "split/reduction.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <regex>

namespace {

// A readable PDF whose trailer lacks /Size (blanked, so every offset stays right): the reader
// repairs it, but written with object streams it gives a file that no reader opens.
std::string without_size(std::string pdf) {
    const std::regex size("/Size [0-9]+");
    std::smatch found;
    if (!std::regex_search(pdf, found, size))
        throw std::runtime_error("the fixture has no /Size");
    pdf.replace(static_cast<std::size_t>(found.position()), found.str().size(),
                std::string(found.str().size(), ' '));
    return pdf;
}

TEST(Reduction, AWrittenFileThatDoesNotReadBackNeverTakesTheOutputsPlace) {
    QTemporaryDir folder;
    const QString source = folder.filePath("report.pdf");
    const QString output = folder.filePath("report_reduced.pdf");
    fixtures::write_file(source, without_size(fixtures::labelled_pdf(2)));
    fixtures::write_file(output, "an earlier reduction");
    auto document = platform::pdf::Document::open(source);
    ASSERT_EQ(document.page_count(), 2);
    split::compress_page_contents(document);
    try {
        split::write_reduced(std::move(document), output);
        ADD_FAILURE() << "written";
    } catch (const platform::pdf::PdfError& error) {
        EXPECT_TRUE(std::string(error.what())
                        .starts_with("The reduced file could not be read back, so it was not "
                                     "kept: "))
            << error.what();
    }
    EXPECT_EQ(fixtures::read_file(output), "an earlier reduction");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"report.pdf", "report_reduced.pdf"}));
}

// A reduction ended at any moment by a signal that cannot be caught leaves what the folder
// shows at that moment: while it writes and while it reads its output back, only the source.
TEST(Reduction, LeavesNoNamedTemporaryWhileItWritesOrChecks) {
    QTemporaryDir folder;
    const QString source = folder.filePath("report.pdf");
    fixtures::write_file(source, fixtures::labelled_pdf(3));
    auto document = platform::pdf::Document::open(source);
    QStringList moments;
    const platform::Progress progress(
        [&](const QString& text, qint64, qint64) {
            const QString moment = text.section(' ', 0, 0);
            if (moments.contains(moment))
                return;
            moments.append(moment);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{"report.pdf"})
                << moment.toStdString();
        },
        nullptr);
    split::write_reduced(std::move(document), folder.filePath("report_reduced.pdf"), progress);
    EXPECT_EQ(moments, QStringList({"Writing", "Checking"}));
}

} // namespace
