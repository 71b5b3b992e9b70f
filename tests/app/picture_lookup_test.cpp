/*
 * Checks which folder a picture name resolves to and which folders are searched in the first
 * place. Each Lookup row says which of three temporary folders hold open.png; the parameterized
 * test builds them, asks app::picture_path and compares the answer with the path the row's
 * found_in selects. A separate test pins the list app::picture_folders returns, in the same order
 * that the rows take for granted.
 */
#include "app/picture_lookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

struct Lookup {
    std::string name;
    bool in_working_folder;
    bool beside_program;
    bool in_data_folder;
    std::string found_in; // "working", "program", "data", or "" for the bare name
};

void PrintTo(const Lookup& lookup, std::ostream* out) {
    *out << lookup.name;
}

class PictureLookup : public testing::TestWithParam<Lookup> {};

TEST_P(PictureLookup, TakesTheFirstFolderThatHoldsThePicture) {
    const Lookup& lookup = GetParam();
    QTemporaryDir root;
    const QDir top(root.path());
    for (const char* folder : {"working", "program", "share/glorvane"})
        ASSERT_TRUE(top.mkpath(folder));
    const QStringList folders{top.filePath("working"), top.filePath("program"),
                              top.filePath("share/glorvane")};
    const bool present[] = {lookup.in_working_folder, lookup.beside_program, lookup.in_data_folder};
    // The index ties present[i] to folders[i], so both must keep the order working, program, data.
    // A row of false, true, true puts files in folders[1] and folders[2] only, and the program's
    // folder has to win.
    for (int i = 0; i < 3; ++i) {
        if (!present[i])
            continue;
        // Opening for writing already creates the file. It stays empty, so the lookup is judged by
        // presence alone.
        QFile picture(QDir(folders[i]).filePath("open.png"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    }
    const std::map<std::string, QString> expected{{"working", folders[0] + "/open.png"},
                                                  {"program", folders[1] + "/open.png"},
                                                  {"data", folders[2] + "/open.png"},
                                                  {"", "open.png"}};
    // at() throws for a found_in that is no key of the map, so a mistyped row fails instead of
    // comparing with an empty path.
    EXPECT_EQ(app::picture_path("open.png", folders), expected.at(lookup.found_in));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PictureLookup,
    testing::Values(Lookup{"Everywhere", true, true, true, "working"},
                    Lookup{"BesideTheProgramAndInstalled", false, true, true, "program"},
                    Lookup{"OnlyInstalled", false, false, true, "data"},
                    Lookup{"WorkingAndInstalled", true, false, true, "working"},
                    Lookup{"Nowhere", false, false, false, ""}),
    [](const testing::TestParamInfo<Lookup>& info) { return info.param.name; });

TEST(PictureFolders, AreTheWorkingFolderTheProgramsFolderAndTheInstalledDataFolder) {
    const QStringList folders = app::picture_folders("/opt/glorvane/bin");
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(folders[0], QDir::currentPath());
    EXPECT_EQ(folders[1], "/opt/glorvane/bin");
    EXPECT_EQ(folders[2], "/opt/glorvane/share/glorvane");
}

} // namespace
