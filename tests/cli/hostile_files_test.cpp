#include "tests/support/hostile_pdf.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using fixtures::HostileKind;

struct HostileCase {
    const char* name;
    HostileKind kind;
    int size;
    // What the commands that take pages apart say, or none when they do their work; `pages`
    // only counts, so it is refused only for a page tree.
    const char* refusal;
};

void PrintTo(const HostileCase& example, std::ostream* out) {
    *out << example.name;
}

struct Command {
    QString name;
    QStringList arguments; // in.pdf is the hostile file, copy.pdf a copy of it
    bool takes_pages_apart;
    bool opened_by_qpdf = true; // not by the page reader, which reads any depth with poppler
};

const std::vector<Command> commands{
    {"pages", {"in.pdf"}, false},
    {"encrypt", {"in.pdf", "out.pdf"}, true},
    {"merge", {"out.pdf", "in.pdf", "copy.pdf"}, true},
    {"delete", {"in.pdf", "out.pdf", "2", "2"}, true},
    {"replace", {"in.pdf", "1", "1", "copy.pdf", "1"}, true},
    {"watermark", {"in.pdf", "out.pdf", "Draft", "1", "1"}, true},
    {"split", {"in.pdf", "2"}, true},
    {"reduce", {"in.pdf", "out.pdf"}, true},
    {"tables", {"in.pdf"}, false, false},
};

class HostileFiles : public testing::TestWithParam<HostileCase> {};

// Every command ends as it ends for any file, with status 0 or one line on standard error, never
// by a signal, and leaves no temporary file behind.
TEST_P(HostileFiles, EveryCommandEndsWithAResultOrOneLineNeverASignal) {
    const auto& example = GetParam();
    const std::string pdf = fixtures::hostile_pdf(example.kind, example.size);
    for (const Command& command : commands) {
        QTemporaryDir folder;
        fixtures::write_file(folder.filePath("in.pdf"), pdf);
        fixtures::write_file(folder.filePath("copy.pdf"), pdf);
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.start(GLORVANE_CLI, QStringList{command.name} + command.arguments);
        program.write("secret\n");
        program.closeWriteChannel();
        ASSERT_TRUE(program.waitForFinished(120000)) << command.name.toStdString();
        const QString err = QString::fromUtf8(program.readAllStandardError());
        SCOPED_TRACE(command.name.toStdString() + ": " + err.toStdString());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        const bool refused = example.refusal && command.opened_by_qpdf &&
                             (command.takes_pages_apart || example.kind == HostileKind::page_tree);
        if (refused) {
            EXPECT_EQ(program.exitCode(), 1);
            EXPECT_TRUE(err.contains(example.refusal));
        } else {
            EXPECT_FALSE(err.contains("nested too deeply"));
        }
        EXPECT_EQ(err.count('\n'), program.exitCode() == 0 ? 0 : 1);
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Structures, HostileFiles,
    testing::Values(
        HostileCase{"page_tree_100000_deep", HostileKind::page_tree, 100'000,
                    "the page tree is nested too deeply (over 1,000 levels)"},
        HostileCase{"form_chain_30000_deep", HostileKind::form_chain, 30'000,
                    "the document's objects are nested too deeply (over 100,000 levels)"},
        HostileCase{"structure_tree_15000_deep", HostileKind::structure, 15'000, nullptr},
        HostileCase{"links_20001_on_a_page", HostileKind::link_crowd, 20'001,
                    "page 1 holds too many annotations (over 20,000 annotations)"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

} // namespace
