/*
 * Tests the start of the program, once inside the test process and once as a separate program. The
 * first test builds the main window with the assets folder as current directory and checks its
 * title, fixed size, icon and tabs. The parameterised test starts the program in a folder that
 * lacks one picture and expects a failure that names it on standard error.
 */
#include "app/frames.h"
#include "tests/support/case_name.h"
#include "window/main_window.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(MainWindow, IsFixedWithItsTenTabsInOrderAndTheFirstSelected) {
    // The current directory is shared by the whole process, so it is changed just for the build
    // and then put back.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(GLORVANE_ASSETS));
    app::build_main_window();
    QDir::setCurrent(previous);

    EXPECT_EQ(app::root->windowTitle(), "PDF Utility - Glorvane2025 - V8.0");
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(app::root->minimumSize(), QSize(1200, 500));
    EXPECT_EQ(app::root->maximumSize(), QSize(1200, 500));
    EXPECT_FALSE(app::root->windowIcon().isNull());

    const QStringList expected{
        "Encrypt Single File", "Encrypt Multiple Files", "Merge PDFs",         "Delete Pages",
        "Replace Pages",       "Watermark Pages",        "Watermark Multiple", "Split PDF",
        "Reduce PDF Size",     "Extract Tables"};
    QStringList captions;
    for (int i = 0; i < app::pdf_tab->count(); ++i)
        captions << app::pdf_tab->tabText(i);
    EXPECT_EQ(captions, expected);
    // The first and last tabs are tied to their frames, so captions in the right order over the
    // wrong pages would be noticed at either end.
    EXPECT_EQ(app::frame_of_tab(0), app::single_file_frame);
    EXPECT_EQ(app::frame_of_tab(9), app::extract_table_frame);
    EXPECT_EQ(app::pdf_tab->currentIndex(), 0);
    delete app::root;
}

class StartUpWithoutPicture : public testing::TestWithParam<const char*> {};

TEST_P(StartUpWithoutPicture, ExitsWithAFailureNamingTheFile) {
    const QString missing = GetParam();
    QTemporaryDir folder;
    // Copies each picture except the missing one: for "p.ico" the folder ends up with open.png
    // alone, so the failure can be put down to one file.
    for (const char* picture : {"p.ico", "open.png"}) {
        if (missing == picture)
            continue;
        ASSERT_TRUE(
            QFile::copy(QString(GLORVANE_ASSETS) + "/" + picture, folder.path() + "/" + picture));
    }
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.start(GLORVANE_PROGRAM, {});
    // An assertion, because the exit code and the output mean nothing until the program has ended;
    // it gets up to 60 seconds.
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_NE(program.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(errors.contains(missing)) << errors.toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, StartUpWithoutPicture, testing::Values("p.ico", "open.png"),
                         tests::PrintedCaseName{});

} // namespace
