/*
 * Runs the built program at a pseudo-terminal and checks its password prompts and its progress
 * line. Each test makes its input in a temporary folder, passes paths and any scripted answers to
 * terminal::run, then looks at the exit status, the collected terminal text and, for encryption,
 * the output file.
 */
#include "tests/cli/terminal_session.h"
#include "tests/support/pdf_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AtATerminal : public testing::Test {
  protected:
    QString path(const QString& name) const { return folder_.filePath(name); }
    QString pdf(const QString& name, int pages) const {
        fixtures::write_file(path(name), fixtures::labelled_pdf(pages));
        return path(name);
    }
    QTemporaryDir folder_;
};

TEST_F(AtATerminal, EncryptAsksForThePasswordTwice) {
    const auto session =
        terminal::run(GLORVANE_CLI, {"encrypt", pdf("in.pdf", 2), path("out.pdf")},
                      {{"Password: ", "typed-unseen"}, {"Again: ", "typed-unseen"}});
    EXPECT_EQ(session.status, 0) << session.shown.toStdString();
    EXPECT_EQ(fixtures::shown_page_numbers(path("out.pdf"), "typed-unseen"),
              std::vector<int>({1, 2}));
    // The terminal would echo the typed line unless the program turned echo off, so its absence
    // shows that the typing stays hidden.
    EXPECT_FALSE(session.shown.contains("typed-unseen"));
}

TEST_F(AtATerminal, EncryptRefusesTwoDifferentTypings) {
    const auto session =
        terminal::run(GLORVANE_CLI, {"encrypt", pdf("in.pdf", 2), path("out.pdf")},
                      {{"Password: ", "first-typing"}, {"Again: ", "second-typing"}});
    EXPECT_EQ(session.status, 1);
    EXPECT_TRUE(session.shown.contains("Password Dont Match")) << session.shown.toStdString();
    // Two typings that differ have to stop the command before an output file exists.
    EXPECT_FALSE(QFile::exists(path("out.pdf")));
}

TEST_F(AtATerminal, DecryptAsksOnce) {
    const QString locked = path("locked.pdf");
    fixtures::write_file(locked, fixtures::encrypted_pdf(fixtures::labelled_pdf(2), "known"));
    const auto session = terminal::run(GLORVANE_CLI, {"decrypt", locked, path("open.pdf")},
                                       {{"Password: ", "known"}});
    EXPECT_EQ(session.status, 0) << session.shown.toStdString();
    EXPECT_FALSE(session.shown.contains("Again"));
}

// Every report rewrites one line; the printed data then starts on a clean line of its own.
TEST_F(AtATerminal, SplitProgressStaysOnOneLine) {
    const auto session = terminal::run(GLORVANE_CLI, {"split", pdf("book.pdf", 40), "20"});
    EXPECT_EQ(session.status, 0) << session.shown.toStdString();
    EXPECT_EQ(session.shown.count('\n'), 1) << session.shown.toStdString();
    // 40 pages in parts of 20 give the printed 2, after a return and an erase of the progress
    // text; the terminal turns the newline into "\r\n".
    EXPECT_TRUE(session.shown.endsWith("\r\033[K2\r\n")) << session.shown.toStdString();
    // At most 79 bytes may follow the three of the erase sequence, so a report can't wrap onto a
    // second line, which a carriage return couldn't take back.
    for (const QByteArray& report : session.shown.split('\r'))
        EXPECT_LT(report.size(), 80 + 3) << report.toStdString(); // "\033[K" and the text
}

} // namespace
