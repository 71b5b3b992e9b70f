/*
 * Runs the built program as a separate process and checks its workbook commands with the module in
 * place, missing and damaged. The first test draws a table into a PDF, converts it and reads the
 * sheet back. The parameterized one copies the program into a temporary folder, so that the module
 * is looked for relative to the copy, and checks that batch fails with one line while pages still
 * works.
 */
#include "platform/workbook_reader.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/table_fixtures.h"
#include "tests/support/workbook_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// The workbook commands of the program as built: the workbook module is loaded from the build
// folder, and a program without it fails with a message instead of ending abruptly.
namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Waits up to two minutes for the program and returns its exit code with both streams as text.
// Closing the input at once gives a program that reads it an end of file instead of a wait.
Outcome run(const QString& program, const QStringList& arguments) {
    QProcess process;
#ifdef Q_OS_WIN
    // A copy of the program elsewhere finds its DLLs where the built one lies, as through PATH.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The build folder goes in front, so its DLLs are found before others of the same name on the
    // path.
    environment.insert("PATH", QDir::toNativeSeparators(QFileInfo(GLORVANE_CLI).path()) + ";" +
                                   environment.value("PATH"));
    process.setProcessEnvironment(environment);
#endif
    process.start(program, arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class WorkbookCommands : public testing::Test {
  protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(WorkbookCommands, TablesXlsxWritesTheTablesOfThePagesAsSheets) {
    fixtures::PageDrawing page;
    fixtures::draw_grid(page, {.x = 72,
                               .y = 100,
                               .columns = {120, 80},
                               .row_height = 20,
                               .cells = {{"Item", "Count"}, {"Bolts", "12"}, {"Nuts", "30"}}});
    fixtures::write_file(path("parts.pdf"), fixtures::drawings_pdf({page}));

    const Outcome outcome =
        run(GLORVANE_CLI, {"tables-xlsx", path("parts.pdf"), path("parts.xlsx")});
    ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
    const auto sheet = platform::workbook::read_first_sheet(path("parts.xlsx"));
    // The grid has three rows and the sheet four: one row comes before the table, so "Item" is in
    // row 1 and "Nuts" in row 3.
    ASSERT_EQ(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.rows[1].text(0), "Item");
    EXPECT_EQ(sheet.rows[3].text(0), "Nuts");
    EXPECT_EQ(sheet.rows[3].text(1), "30");
}

// What lies where the program looks for the workbook module.
struct ModuleCase {
    const char* name;
    std::optional<std::string> module; // the file's bytes; none: no file
    const char* failure;               // how the standard error line goes on
};

// GoogleTest prints a parameter through this function, so a failure shows the case's name.
void PrintTo(const ModuleCase& module, std::ostream* out) {
    *out << module.name;
}

class WithoutUsableModule : public WorkbookCommands,
                            public testing::WithParamInterface<ModuleCase> {};

TEST_P(WithoutUsableModule, WorkbookCommandsFailWithOneLineAndOtherCommandsWork) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("bin"));
    const QString program = path("bin/glorvane");
    ASSERT_TRUE(QFile::copy(GLORVANE_CLI, program));
    // The module's place is given relative to the program's folder, so the copy in bin doesn't
    // find the module of the build. cleanPath folds any ".." away, which lets the path be matched
    // in the error message below.
    const QString module = QDir::cleanPath(path("bin/" GLORVANE_WORKBOOK_MODULE_FROM_PROGRAMS));
    if (GetParam().module) {
        // The module's folder has to exist before the damaged file can be put into it; in the
        // missing case neither is made.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(module).path()));
        fixtures::write_file(module, *GetParam().module);
    }
    fixtures::write_file(path("a.pdf"), fixtures::labelled_pdf(2));
    fixtures::write_batch_workbook(path("batch.xlsx"), {{"a", "pw1"}});
    // Kept to show below that the failed batch leaves its input workbook byte for byte as it was.
    const std::string workbook = fixtures::read_file(path("batch.xlsx"));

    const Outcome batch = run(program, {"batch", path("batch.xlsx"), path("out")});
    EXPECT_EQ(batch.status, 1);
    EXPECT_TRUE(
        batch.err.startsWith(QString("glorvane: Failed to read Excel file: ") + GetParam().failure))
        << batch.err.toStdString();
    // Windows' own reason for an unloadable library names it in its separators.
    EXPECT_TRUE(batch.err.contains(module) || batch.err.contains(QDir::toNativeSeparators(module)))
        << batch.err.toStdString();
    EXPECT_EQ(batch.err.count('\n'), 1) << batch.err.toStdString();
    EXPECT_EQ(fixtures::read_file(path("batch.xlsx")), workbook);
    EXPECT_TRUE(QDir(path("out")).entryList(QDir::Files).isEmpty());

    // Counting pages needs no workbook module, so the same copy of the program has to start and
    // finish normally here.
    const Outcome pages = run(program, {"pages", path("a.pdf")});
    EXPECT_EQ(pages.status, 0) << pages.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Modules, WithoutUsableModule,
    testing::Values(ModuleCase{"Missing", std::nullopt, "The workbook module is missing: "},
                    ModuleCase{"Damaged", "not a shared object\n",
                               "The workbook module cannot be loaded: "}),
    [](const testing::TestParamInfo<ModuleCase>& info) { return info.param.name; });

} // namespace
