/*
 * Runs the built command-line program as a child process and judges it by its exit status, its two
 * output streams and the files it leaves behind. The helpers run, run_in_shell and run_in_language
 * start it in different surroundings and return an Outcome; CommandLineFiles adds a temporary
 * folder and generated PDFs. The tests hold the program to one scheme: status 0 for a finished
 * job, 1 for a job that failed and 2 for words it cannot accept, with errors on standard error
 * after the program's name. Parameterized suites repeat one check over many commands, bad word
 * lists and ways to hand over a password.
 */
#include "tests/support/pdf_fixtures.h"
#include "tests/support/scanned_pdf.h"
#include "tests/support/workbook_fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>

// Readable failures: texts as texts, word lists as words.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// The PrintTo overloads stand outside the unnamed namespace because GoogleTest finds them by
// argument-dependent lookup, which searches the global namespace of QString and QStringList but
// not an unnamed one inside it.
static void PrintTo(const QStringList& words, std::ostream* out) {
    *out << words.join(' ').toStdString();
}

namespace {

struct Outcome {
    // No test expects -1, so an Outcome that no run filled in fails the first status check.
    int status = -1;
    QString out;
    QString err;
};

// What the program printed, its lines ended as on Linux: Windows' text mode ends them with "\r\n".
QString printed(const QByteArray& output) {
    // Only the pair is replaced, so the exact comparisons below can use "\n" on each system.
    return QString::fromUtf8(output).replace("\r\n", "\n");
}

Outcome run(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess program;
    program.start(GLORVANE_CLI, arguments);
    program.write(input);
    // Closing the channel after the data gives the child an end of file. Without it a command that
    // reads standard input to its end would wait until the time limit.
    program.closeWriteChannel();
    // The limit is in milliseconds, two minutes. The wait also returns false when the program
    // could not be started, and it collects output meanwhile, so a child that prints much does not
    // block on a full pipe.
    EXPECT_TRUE(program.waitForFinished(120000));
    return {program.exitCode(), printed(program.readAllStandardOutput()),
            printed(program.readAllStandardError())};
}

// Redirections and pipes as a POSIX shell writes them; Windows has none.
constexpr bool posix_shell =
#ifdef Q_OS_WIN
    false;
#else
    true;
#endif

// For redirections the program itself cannot ask for.
Outcome run_in_shell(const QString& command) {
    // The command reaches the shell as it stands, so callers put single quotes round paths. The
    // status returned is the shell's, which for a pipeline is that of its last command.
    QProcess shell;
    shell.start("/bin/sh", {"-c", command});
    EXPECT_TRUE(shell.waitForFinished(120000));
    return {shell.exitCode(), printed(shell.readAllStandardOutput()),
            printed(shell.readAllStandardError())};
}

// Job failures read as usage errors do: the program's name first.
Outcome run_in_language(const QString& language, const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG, so any one of them inherited from the developer's
    // session could override the language under test.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LANG", language);
    // The environment has to be set before start(); a running child keeps the one it was started
    // with.
    program.setProcessEnvironment(environment);
    program.start(GLORVANE_CLI, arguments);
    EXPECT_TRUE(program.waitForFinished(120000));
    return {program.exitCode(), printed(program.readAllStandardOutput()),
            printed(program.readAllStandardError())};
}

void expect_one_line_failure(const Outcome& outcome, const QString& line) {
    EXPECT_EQ(outcome.status, 1);
    // The whole stream is compared, so a second line or a stray warning fails the test as well as
    // a wrong message does.
    EXPECT_EQ(outcome.err, "glorvane: " + line + "\n");
    EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
}

// The help test walks this list, so a new command needs its name here to have its help, manual
// entry and example checked.
const QStringList every_command{"pages",  "encrypt",    "decrypt",    "batch", "merge",
                                "delete", "replace",    "watermark",  "split", "reduce",
                                "tables", "tables-csv", "tables-xlsx"};

// The command line speaks the desktop's language, as the window does; English stays as it was.
TEST(CommandLineHelp, SpeaksTheDesktopsLanguage) {
    const Outcome english = run_in_language("C.UTF-8", {"--help"});
    EXPECT_TRUE(english.out.contains("\ncommands:\n  pages IN\n      print the page count of a PDF "
                                     "as JSON\n"))
        << english.out.toStdString();
    const Outcome german = run_in_language("de_DE.UTF-8", {"--help"});
    EXPECT_TRUE(german.out.contains("\nBefehle:\n  pages IN\n      die Seitenzahl eines PDFs als "
                                    "JSON ausgeben\n"))
        << german.out.toStdString();
    const Outcome french = run_in_language("fr_FR.UTF-8", {"--help"});
    EXPECT_TRUE(french.out.contains("\ncommandes :\n")) << french.out.toStdString();
    EXPECT_TRUE(french.out.contains("diviser un PDF en parties successives"))
        << french.out.toStdString();
}

TEST(CommandLineHelp, ListsEveryCommandAndGivesEachItsUsageAndExample) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    const QString manual = QString::fromStdString(fixtures::read_file(GLORVANE_MANUAL));
    // Takes the text after the EXAMPLES heading up to the first .fi and undoes the roff escapes,
    // so that "tables\-csv" in the manual page can be compared with "tables-csv" in the help.
    const QString manual_examples = manual.section(".SH EXAMPLES\n", 1)
                                        .section("\n.fi\n", 0, 0)
                                        .replace("\\-", "-")
                                        .replace("\\e", "\\");
    for (const QString& command : every_command) {
        // The closing space keeps commands with a common beginning apart: without it the line for
        // tables-csv would also satisfy the search for tables.
        EXPECT_TRUE(help.out.contains("\n  " + command + " ")) << command.toStdString();
        // The manual page is searched in its raw form here, so the hyphen of the command is
        // escaped before the search.
        EXPECT_TRUE(manual.contains(".BI \"" + QString(command).replace("-", "\\-") + " "))
            << command.toStdString();
        const Outcome own = run({command, "--help"});
        EXPECT_EQ(own.status, 0) << command.toStdString();
        EXPECT_TRUE(own.out.startsWith("usage: glorvane " + command + " "));
        // Without the heading, section() gives an empty text, and the next check then fails.
        const QString example = own.out.section("\nexample:\n", 1);
        EXPECT_TRUE(example.contains("glorvane " + command + " ")) << own.out.toStdString();
        // Where the manual page shows the command too, it shows the same example.
        if (manual_examples.contains("glorvane " + command + " ")) {
            EXPECT_TRUE(manual_examples.contains(example.trimmed())) << example.toStdString();
        }
    }
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("glorvane ")) << version.out.toStdString();
}

class UsageErrors : public testing::TestWithParam<QStringList> {};

// The rows name files that are not expected to exist. A missing source gives status 1, so status 2
// shows that the words were refused before any file was opened.
TEST_P(UsageErrors, ExitWithStatusTwoBeforeTouchingAnyFile) {
    const Outcome outcome = run(GetParam());
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.out.isEmpty());
    EXPECT_TRUE(outcome.err.startsWith("glorvane: ")) << outcome.err.toStdString();
}

// The rows cover missing, surplus and unknown words, options without their value, and values of
// the wrong form. "1 2 3" leaves a From page without its To page, "deu++eng" has an empty language
// between its plus signs, and --ocr-lang is an option that reduce does not take.
INSTANTIATE_TEST_SUITE_P(
    Words, UsageErrors,
    testing::Values(
        QStringList{}, QStringList{"shred", "a.pdf"}, QStringList{"--colour"}, QStringList{"pages"},
        QStringList{"pages", "a.pdf", "b.pdf"}, QStringList{"reduce", "--fast", "a.pdf", "b.pdf"},
        QStringList{"merge", "out.pdf", "a.pdf", "--password-file", "key"},
        QStringList{"encrypt", "--password-fd", "three", "a.pdf", "b.pdf"},
        QStringList{"encrypt", "a.pdf", "b.pdf", "--password-file"},
        QStringList{"delete", "absent.pdf", "out.pdf", "1", "2", "3"},
        QStringList{"split", "absent.pdf", "--ranges", "1"},
        QStringList{"split", "absent.pdf", "4", "5"}, QStringList{"split", "absent.pdf", "0"},
        QStringList{"split", "absent.pdf", "-2"}, QStringList{"split", "absent.pdf", "two"},
        QStringList{"tables", "absent.pdf", "--ocr-lang", "../../etc/x"},
        QStringList{"tables", "absent.pdf", "--ocr-lang", "deu++eng"},
        QStringList{"tables", "absent.pdf", "--ocr-lang"},
        QStringList{"reduce", "a.pdf", "b.pdf", "--ocr-lang", "eng"},
        QStringList{"reduce", "a.pdf", "b.pdf", "--images", "tiny"},
        QStringList{"reduce", "a.pdf", "b.pdf", "--images"},
        QStringList{"reduce", "a.pdf", "--images", "email"}),
    [](const testing::TestParamInfo<QStringList>& info) {
        // GoogleTest wants a test name that is not empty, is unique and has only letters, digits
        // and underscores. The empty word list therefore gets a name of its own, and "split",
        // "absent.pdf", "-2" becomes split_absent_pdf__2. Rows that differ only in punctuation
        // would clash.
        std::string name = info.param.isEmpty() ? "Nothing" : info.param.join('_').toStdString();
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

class CommandLineFiles : public testing::Test {
  protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    // Writes the file and returns its path, so a call can stand directly in a list of arguments.
    QString pdf(const QString& name, int pages) const {
        fixtures::write_file(path(name), fixtures::labelled_pdf(pages));
        return path(name);
    }
    // GoogleTest makes a new fixture object for each test, so each starts with an empty folder,
    // which is removed with the object.
    QTemporaryDir folder;
};

TEST_F(CommandLineFiles, PagesPrintsTheCountAsJson) {
    const Outcome outcome = run({"pages", pdf("three.pdf", 3)});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.err.isEmpty());
    // Text that is no JSON parses to an empty document, in which "pages" reads as 0, so the
    // comparison with 3 also covers malformed output.
    EXPECT_EQ(QJsonDocument::fromJson(outcome.out.toUtf8()).object()["pages"].toInt(), 3);
}

TEST_F(CommandLineFiles, PagesOfALockedFilePrintsNothing) {
    const QString locked = path("locked.pdf");
    fixtures::write_file(locked, fixtures::encrypted_pdf(fixtures::labelled_pdf(2), "secret"));
    const Outcome outcome = run({"pages", locked});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
    // Only the form of the message is checked, one line, and not its wording.
    EXPECT_EQ(outcome.err.count('\n'), 1) << outcome.err.toStdString();
}

// A missing source stops the job as the Delete Pages tab does: at the file, before the page
// fields are looked at.
TEST_F(CommandLineFiles, DeleteFromAnAbsentFileFailsAtTheFile) {
    // The dashes are no page numbers and would fail by themselves, so an error that names the file
    // shows that the file was looked at first.
    const Outcome outcome = run({"delete", path("absent.pdf"), path("out.pdf"), "-", "-"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err.count('\n'), 1);
    EXPECT_TRUE(outcome.err.contains("absent.pdf")) << outcome.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.pdf")));

    // With a source that exists, the same dashes get as far as the page fields. They fail there
    // with status 1, as a job and not as a usage error.
    const Outcome no_fields = run({"delete", pdf("two.pdf", 2), path("out.pdf"), "-", "-"});
    expect_one_line_failure(no_fields, "Please Enter proper Start and End Page");
}

// Replace keeps the tab's way back: the untouched copy first, and no rewrite without it.
TEST_F(CommandLineFiles, ReplaceSavesTheUntouchedCopyFirstAndNeverRewritesWithoutIt) {
    const QString base = pdf("base.pdf", 3);
    const std::string before = fixtures::read_file(base);
    const QStringList replace{"replace", base, "2", "2", pdf("repl.pdf", 1), "1"};
    ASSERT_TRUE(QDir().mkdir(path("base_original.pdf"))); // no copy can be saved there
    const Outcome refused = run(replace);
    EXPECT_EQ(refused.status, 1);
    // The message has to name the copy that could not be saved, in the system's own separators.
    EXPECT_TRUE(refused.err.contains(QDir::toNativeSeparators(path("base_original.pdf"))))
        << refused.err.toStdString();
    // The bytes are compared rather than the page count, so even a rewrite with the same pages
    // would be noticed.
    EXPECT_EQ(fixtures::read_file(base), before);

    // With the obstacle gone the same words must succeed. The copy then holds the old bytes and
    // the base file new ones.
    ASSERT_TRUE(QDir().rmdir(path("base_original.pdf")));
    EXPECT_EQ(run(replace).status, 0);
    EXPECT_EQ(fixtures::read_file(path("base_original.pdf")), before);
    EXPECT_NE(fixtures::read_file(base), before);
}

TEST_F(CommandLineFiles, DeleteRefusesAReversedRangeAndEveryPageWritingNothing) {
    const QString source = pdf("four.pdf", 4);
    expect_one_line_failure(run({"delete", source, path("out.pdf"), "3", "2"}),
                            "Error!! (Set1) From Page is greater than To Page. Nothing was deleted "
                            "and no file was written.");
    expect_one_line_failure(run({"delete", source, path("out.pdf"), "1", "4"}),
                            "Error!! The selected pages are all the pages of the file, and a PDF "
                            "needs at least one page. No file was written.");
    // Both refused runs were given the same output, so one check at the end covers them.
    EXPECT_FALSE(QFile::exists(path("out.pdf")));
}

// An output is never one of the inputs, whatever name it is given by; nothing is written and
// the input stays as it was.
struct OutputOverInput {
    const char* name;
    QStringList words; // IN stands for the input, OTHER for a second PDF, NAME for OUT
    // How the output is spelled while it still leads to the input: by the same words, through a
    // "." in the path, or through a link.
    enum { same_path, dotted_path, hard_link, symbolic_link } way;
};

// WithParamInterface adds only the parameter. TestWithParam would bring a second testing::Test
// base beside the one that CommandLineFiles already has.
class OutputOverInputs : public CommandLineFiles,
                         public testing::WithParamInterface<OutputOverInput> {};

TEST_P(OutputOverInputs, IsRefusedAsAUsageErrorAndNothingIsWritten) {
    const auto& param = GetParam();
    const QString input = pdf("in.pdf", 3);
    const QString other = pdf("other.pdf", 2);
    QString output = input;
    if (param.way == OutputOverInput::dotted_path) {
        // The text differs from the input's path although the file is the same, so comparing the
        // words alone would not catch it.
        output = folder.path() + "/./in.pdf";
    } else if (param.way == OutputOverInput::hard_link) {
        output = path("link.pdf");
        // A hard link is an equal second name for the same file. Resolving the path does not lead
        // back to in.pdf; only the identity of the file gives it away.
        std::filesystem::create_hard_link(input.toStdString(), output.toStdString());
    } else if (param.way == OutputOverInput::symbolic_link) {
        // A true link: on Windows QFile::link makes a shortcut, a file of its own.
        std::error_code refused;
        // The overload with an error code reports a refusal instead of throwing, which lets the
        // test skip itself. The assignment inside the call also sets output for the checks further
        // down.
        std::filesystem::create_symlink(input.toStdString(),
                                        (output = path("symlink.pdf")).toStdString(), refused);
        if (refused)
            GTEST_SKIP() << "symbolic links need a right this account lacks";
    }
    const std::string before = fixtures::read_file(input);
    QStringList words;
    for (const QString& word : param.words)
        words << (word == "IN" ? input : word == "OTHER" ? other : word == "NAME" ? output : word);

    // The line on standard input gives encrypt and decrypt a password, so the lack of one cannot
    // be what stops them.
    const Outcome outcome = run(words, "pw\n");

    EXPECT_EQ(outcome.status, 2);
    // The message repeats the output as it was typed, not the path it resolves to.
    EXPECT_TRUE(outcome.err.startsWith("glorvane: the output " + output + " is the input "))
        << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.isEmpty());
    EXPECT_EQ(fixtures::read_file(input), before);
    // in.pdf and other.pdf make two files, and a link adds a third. Any more would be an output or
    // a temporary file left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(),
              param.way == OutputOverInput::same_path || param.way == OutputOverInput::dotted_path
                  ? 2
                  : 3);
}

// Merge comes twice, with the input first and last among its sources, so a check of the first
// source alone would not pass.
INSTANTIATE_TEST_SUITE_P(
    Commands, OutputOverInputs,
    testing::Values(
        OutputOverInput{
            "merge_first", {"merge", "NAME", "IN", "OTHER"}, OutputOverInput::same_path},
        OutputOverInput{
            "merge_last", {"merge", "NAME", "OTHER", "IN"}, OutputOverInput::dotted_path},
        OutputOverInput{"encrypt", {"encrypt", "IN", "NAME"}, OutputOverInput::hard_link},
        OutputOverInput{"decrypt", {"decrypt", "IN", "NAME"}, OutputOverInput::same_path},
        OutputOverInput{"watermark",
                        {"watermark", "IN", "NAME", "Draft", "1", "2"},
                        OutputOverInput::symbolic_link},
        OutputOverInput{"reduce", {"reduce", "IN", "NAME"}, OutputOverInput::dotted_path},
        OutputOverInput{"delete", {"delete", "IN", "NAME", "2", "2"}, OutputOverInput::hard_link},
        OutputOverInput{"tables_csv", {"tables-csv", "IN", "NAME"}, OutputOverInput::same_path},
        OutputOverInput{"tables_xlsx", {"tables-xlsx", "IN", "NAME"}, OutputOverInput::same_path}),
    [](const auto& info) { return std::string(info.param.name); });

// Pictures stay as they are unless --images names a preset; the option goes anywhere.
TEST_F(CommandLineFiles, ReduceShrinksPicturesOnlyWhenAskedTo) {
    // The formula gives neighbouring pixels different greys, so the picture does not pack down to
    // almost nothing and the preset has something to save. For x = 10 and y = 20 it is (70 + 260 +
    // 16) % 256 = 90. Each row is addressed through scanLine because QImage pads rows to four
    // bytes, and 2550 is no multiple of four.
    QImage scan(2550, 3300, QImage::Format_Grayscale8);
    for (int y = 0; y < scan.height(); ++y)
        for (int x = 0; x < scan.width(); ++x)
            scan.scanLine(y)[x] = static_cast<uchar>((x * 7 + y * 13 + (x * y) % 23) % 256);
    fixtures::write_file(path("scan.pdf"), fixtures::scanned_pdf(scan));
    const auto size = [&](const QString& name) { return QFileInfo(path(name)).size(); };
    EXPECT_EQ(run({"reduce", path("scan.pdf"), path("kept.pdf")}).status, 0);
    EXPECT_EQ(run({"reduce", path("scan.pdf"), path("same.pdf"), "--images", "lossless"}).status,
              0);
    EXPECT_EQ(run({"reduce", "--images", "email", path("scan.pdf"), path("email.pdf")}).status, 0);
    // Equal sizes show that leaving the option out does the same as asking for lossless.
    EXPECT_EQ(size("same.pdf"), size("kept.pdf"));
    EXPECT_LT(size("email.pdf"), size("kept.pdf") / 2);
}

TEST_F(CommandLineFiles, SplitRefusesMorePartsThanPages) {
    // "4" is a well-formed count, and that it is too high shows only once the pages are counted.
    // So this is a failed job with status 1, where "0" is a usage error with status 2.
    const Outcome outcome = run({"split", pdf("three.pdf", 3), "4"});
    expect_one_line_failure(outcome, "Please enter a No. of PDFs from 1 to 3, the page count");
    EXPECT_FALSE(QFile::exists(path("three_1_split.pdf")));
}

TEST_F(CommandLineFiles, TablesWithoutAnyTableFailsAsTablesCsvDoes) {
    const QString source = pdf("plain.pdf", 2);
    // One run names page 2 and the other no page at all, so both ways of choosing pages must end
    // in the same failure.
    for (const QStringList& page : {QStringList{"2"}, QStringList{}}) {
        const Outcome csv = run(QStringList{"tables-csv", source, path("out.csv")} + page);
        const Outcome json = run(QStringList{"tables", source} + page);
        EXPECT_EQ(csv.status, 1);
        EXPECT_TRUE(csv.err.contains("no tables found")) << csv.err.toStdString();
        // The expected text is taken from the other command: the line break and the program's name
        // are cut off, and the helper adds both again. The two commands thus have to agree word
        // for word.
        expect_one_line_failure(json, csv.err.trimmed().mid(QString("glorvane: ").size()));
    }
    EXPECT_FALSE(QFile::exists(path("out.csv")));
}

// Each page's trace is one JSON object on a line of its own, a page without tables no failure.
TEST_F(CommandLineFiles, TablesTracePrintsOneObjectPerPage) {
    // The same kind of file fails with status 1 without --trace, as the test above shows. With it
    // the pages are still reported and the status is 0.
    const Outcome traced = run({"tables", pdf("plain.pdf", 2), "1-2", "--trace"});
    EXPECT_EQ(traced.status, 0) << traced.err.toStdString();
    const QStringList lines = traced.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    for (int page = 1; page <= 2; ++page) {
        // Only the beginning and the end of each line are pinned, so the details of the passes
        // between them may change.
        EXPECT_TRUE(lines[page - 1].startsWith(
            QString("{\"page\": %1, \"passes\": [{\"name\": \"merge_rulings\"").arg(page)))
            << lines[page - 1].toStdString();
        EXPECT_TRUE(lines[page - 1].endsWith("\"tables\": []}")) << lines[page - 1].toStdString();
    }
}

// The summary stays as the tab shows it; the status tells a script whether every row was done.
TEST_F(CommandLineFiles, BatchFailsWhenAnyListedFileWasNotEncrypted) {
    pdf("a.pdf", 1);
    // The placeholder is the number of files not found. The number encrypted stays 1 in both runs.
    const QString summary = "Encryption completed:\nFiles Encrypted: 1\nFiles Not Found: %1\n";
    fixtures::write_batch_workbook(path("all.xlsx"), {{"a", "pw1"}});
    const Outcome all = run({"batch", path("all.xlsx"), path("out")});
    EXPECT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_EQ(all.out, summary.arg(0));

    // The second run writes to the same folder, where the first has already encrypted a.pdf. It
    // still counts one file as encrypted, so an earlier output is no obstacle.
    fixtures::write_batch_workbook(path("some.xlsx"), {{"a", "pw1"}, {"absent", "pw2"}});
    const Outcome some = run({"batch", path("some.xlsx"), path("out")});
    EXPECT_EQ(some.status, 1);
    EXPECT_EQ(some.out, summary.arg(1));
    // Two rows are listed and one file is absent, hence 1 of 2. The summary still goes to standard
    // output, apart from this line.
    EXPECT_EQ(some.err, "glorvane: 1 of 2 listed files were not encrypted\n");
}

enum class PasswordWay { standard_input, descriptor, file };

struct PasswordCase {
    PasswordWay way;
    const char* name;
};

class PasswordSources : public CommandLineFiles, public testing::WithParamInterface<PasswordCase> {
  protected:
    // Runs `command IN OUT` with the password given the case's way.
    Outcome with_password(const QString& command, const QString& in, const QString& out,
                          const QByteArray& password) {
        // The file is written anew on each call, so a wrong password and the right one can follow
        // each other in one test. The line break ends the password and is no part of it.
        fixtures::write_file(path("key.txt"), password.toStdString() + "\n");
        const QString program = QString("'%1' %2 ").arg(GLORVANE_CLI, command);
        const QString files = QString(" '%1' '%2'").arg(in, out);
        switch (GetParam().way) {
        case PasswordWay::standard_input:
            return run({command, in, out}, password + "\n");
        case PasswordWay::descriptor:
            // The shell opens key.txt as descriptor 3 before it starts the program. Standard input
            // is empty, so a password can only have come through the descriptor.
            return run_in_shell(program + "--password-fd 3" + files + " 3<'" + path("key.txt") +
                                "' </dev/null");
        case PasswordWay::file:
            return run({command, "--password-file", path("key.txt"), in, out});
        }
        // The cases above all return. Should a new way be added without one, the status of -1
        // fails the test.
        return {};
    }
};

TEST_P(PasswordSources, EncryptAndDecryptWithThePasswordNeverShown) {
    if (GetParam().way == PasswordWay::descriptor && !posix_shell)
        GTEST_SKIP() << "no POSIX shell to open descriptor 3";
    // The blank inside shows that the whole line is taken and not just its first word.
    const QByteArray password = "s3cret pass";
    const Outcome encrypt =
        with_password("encrypt", pdf("in.pdf", 2), path("locked.pdf"), password);
    EXPECT_EQ(encrypt.status, 0) << encrypt.err.toStdString();
    // Reading the pages back with the password shows both that it unlocks the file and that no
    // page was lost.
    EXPECT_EQ(fixtures::shown_page_numbers(path("locked.pdf"), password.toStdString()),
              (std::vector<int>{1, 2}));

    const Outcome wrong = with_password("decrypt", path("locked.pdf"), path("open.pdf"), "guess");
    expect_one_line_failure(wrong, "The Password is Incorrect! Please try again");
    // A failed decryption must not leave an output that looks like a result.
    EXPECT_FALSE(QFile::exists(path("open.pdf")));

    const Outcome decrypt =
        with_password("decrypt", path("locked.pdf"), path("open.pdf"), password);
    EXPECT_EQ(decrypt.status, 0) << decrypt.err.toStdString();
    EXPECT_EQ(fixtures::shown_page_numbers(path("open.pdf")), (std::vector<int>{1, 2}));

    // The failed run is searched too, because an error message could repeat the password it was
    // given.
    for (const Outcome& outcome : {encrypt, wrong, decrypt}) {
        EXPECT_FALSE(outcome.out.contains(password) || outcome.err.contains(password));
        EXPECT_FALSE(outcome.err.contains("guess"));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PasswordSources,
                         testing::Values(PasswordCase{PasswordWay::standard_input, "Stdin"},
                                         PasswordCase{PasswordWay::descriptor, "Descriptor"},
                                         PasswordCase{PasswordWay::file, "File"}),
                         [](const testing::TestParamInfo<PasswordCase>& info) {
                             return std::string(info.param.name);
                         });

// Protection counts a password's first 127 bytes: an endless line is read no further than that.
TEST_F(CommandLineFiles, AnEndlessPasswordLineIsReadOnlyAsFarAsItCounts) {
    if (!posix_shell)
        GTEST_SKIP() << "no POSIX shell to pipe an endless line";
    const QString in = pdf("in.pdf", 2);
    // tr turns the zero bytes into an endless run of "a" without a line break. The program has to
    // stop reading by itself, or the run would last until the time limit.
    const Outcome endless = run_in_shell(QString("tr '\\0' a </dev/zero | '%1' encrypt '%2' '%3'")
                                             .arg(GLORVANE_CLI, in, path("locked.pdf")));
    EXPECT_EQ(endless.status, 0) << endless.err.toStdString();
    // Opening the file with exactly 127 letters shows where the password was cut.
    EXPECT_EQ(fixtures::shown_page_numbers(path("locked.pdf"), std::string(127, 'a')),
              (std::vector<int>{1, 2}));

    // The same limit has to hold for a password file: of 5000 letters the first 127 count, and the
    // rest of the line is not an error.
    fixtures::write_file(path("key.txt"), std::string(5'000, 'b') + "\n");
    const Outcome long_line =
        run({"encrypt", "--password-file", path("key.txt"), in, path("file.pdf")});
    EXPECT_EQ(long_line.status, 0) << long_line.err.toStdString();
    EXPECT_EQ(fixtures::shown_page_numbers(path("file.pdf"), std::string(127, 'b')),
              (std::vector<int>{1, 2}));
}

TEST_F(CommandLineFiles, AnUnreadablePasswordSourceIsAFailureNamingIt) {
    // The system's own words for the missing file ("No such file or directory" on Linux).
    QFile absent(path("absent-key"));
    // The attempt to open the file is what fills errorString(), which the expected message below
    // ends with.
    ASSERT_FALSE(absent.open(QIODevice::ReadOnly));
    expect_one_line_failure(
        run({"encrypt", "--password-file", path("absent-key"), pdf("in.pdf", 1), path("o.pdf")}),
        "Cannot read the password from the file " + path("absent-key") + ": " +
            absent.errorString());
    // No descriptor 9 is opened for the child here, so reading from it fails at once. in.pdf is
    // still there from the call before, which created it while building its arguments.
    const Outcome closed = run({"encrypt", "--password-fd", "9", path("in.pdf"), path("o.pdf")});
    expect_one_line_failure(closed,
                            "Cannot read the password from file descriptor 9: Bad file descriptor");
}

} // namespace
