/*
 * Checks how an output path is worked out: beside a source file, in a folder under the user's
 * documents, or as the caller gave it. The first table feeds source paths to
 * app::sibling_output_path with one fixed ending. The UserOutputFolder fixture points HOME at a
 * temporary folder for each test, because app::user_output_folder creates real folders. The last
 * test counts calls to a callback to show when a default name is made.
 */
#include "app_core/output_paths.h"
#include "tests/support/case_name.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* source;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.source;
}

class SiblingOutputPath : public testing::TestWithParam<Case> {};

// Shown to the user, so in the system's own separators.
TEST_P(SiblingOutputPath, LiesBesideTheSource) {
    EXPECT_EQ(app::sibling_output_path(GetParam().source, "_Encrypted.pdf"),
              QDir::toNativeSeparators(GetParam().expected));
}

// The last dot of the file name starts the part that is replaced, so annual.report.pdf keeps
// "annual.report". A leading dot (.profile), a closing dot (notes.) and a dot in a folder's name
// (a.b/c) start no extension and stay. A bare name gains "./".
INSTANTIATE_TEST_SUITE_P(Cases, SiblingOutputPath,
                         testing::Values(Case{"/docs/annual.report.pdf",
                                              "/docs/annual.report_Encrypted.pdf"},
                                         Case{"report.pdf", "./report_Encrypted.pdf"},
                                         Case{"sub/report.pdf", "sub/report_Encrypted.pdf"},
                                         Case{"/docs/.profile", "/docs/.profile_Encrypted.pdf"},
                                         Case{"/docs/notes.", "/docs/notes._Encrypted.pdf"},
                                         Case{"/docs/README", "/docs/README_Encrypted.pdf"},
                                         Case{"/docs/a.b/c", "/docs/a.b/c_Encrypted.pdf"},
                                         Case{"/docs/Report.PDF", "/docs/Report_Encrypted.pdf"},
                                         Case{"/top.pdf", "/top_Encrypted.pdf"}),
                         tests::PrintedCaseName{});

class UserOutputFolder : public testing::Test {
  protected:
    void SetUp() override {
#ifndef Q_OS_LINUX
        GTEST_SKIP() << "the desktop's user folders of xdg-user-dirs are Linux's";
#endif
        saved_home_ = qgetenv("HOME");
        saved_config_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home_.path().toLocal8Bit());
        // A set XDG_CONFIG_HOME would lead away from the .config folder under the temporary home,
        // where name_documents_folder writes its file.
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp skipped the test. Nothing was saved or changed
        // then, and the null value shows it.
        if (saved_home_.isNull())
            return;
        qputenv("HOME", saved_home_);
        // A null value means the variable was not set before the test; it is left unset, since an
        // empty value would be a different state.
        if (!saved_config_.isNull())
            qputenv("XDG_CONFIG_HOME", saved_config_);
    }
    // The desktop's user folders, as xdg-user-dirs writes them for a German desktop.
    void name_documents_folder(const QString& folder_in_home) {
        ASSERT_TRUE(QDir(home_.path()).mkpath(".config"));
        QFile dirs(home_.path() + "/.config/user-dirs.dirs");
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/" +
                   folder_in_home.toUtf8() + "\"\n");
    }

    QTemporaryDir home_;
    QByteArray saved_home_;
    QByteArray saved_config_;
};

TEST_F(UserOutputFolder, CreatesDocumentsAndTheFolderWhenMissing) {
    const QString folder = app::user_output_folder("Glorvane");
    EXPECT_EQ(folder, home_.path() + "/Documents/Glorvane");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The second call finds the folder already there and must give the same path instead of
    // failing.
    EXPECT_EQ(app::user_output_folder("Glorvane"), folder);
}

TEST_F(UserOutputFolder, LiesInTheDocumentsFolderTheDesktopNames) {
    name_documents_folder("Dokumente");
    const QString folder = app::user_output_folder("Glorvane");
    EXPECT_EQ(folder, home_.path() + "/Dokumente/Glorvane");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The default name must not be created as well once the desktop names another folder.
    EXPECT_FALSE(QFileInfo::exists(home_.path() + "/Documents"));
}

TEST_F(UserOutputFolder, FailsWhenAFileBlocksThePath) {
    // A plain file takes the name Documents, so no folder can be made there or below it.
    QFile blocker(home_.path() + "/Documents");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(app::user_output_folder("Glorvane-Encrypt"), std::runtime_error);
}

// The window leaves the output empty for the tab's own name; the command line gives a path,
// and then the own name is not even worked out: making it may create a folder.
TEST(GivenOrOwn, TheGivenPathWinsAndTheOwnNameIsMadeOnlyWithoutOne) {
    int made = 0;
    const auto own = [&] {
        ++made;
        return QString("own.pdf");
    };
    EXPECT_EQ(app::given_or_own("given.pdf", own), QString("given.pdf"));
    EXPECT_EQ(made, 0);
    EXPECT_EQ(app::given_or_own("", own), QString("own.pdf"));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(app::given_or_sibling("", "/docs/a.pdf", "_Updated.pdf"),
              QDir::toNativeSeparators("/docs/a_Updated.pdf"));
    EXPECT_EQ(app::given_or_sibling("out.pdf", "/docs/a.pdf", "_Updated.pdf"), QString("out.pdf"));
}

} // namespace
