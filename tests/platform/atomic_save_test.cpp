/*
 * Runs one set of checks over several ways of saving a file, each wrapped as a function that takes
 * a target path and the folder holding its input. The fixture prepares the target and a source
 * PDF, then a test either makes the save fail through a file size limit or lets it succeed and
 * looks at the file's mode. After a failure the target's bytes and the folder's listing must be
 * unchanged. A separate test at the end covers saving a file under a second name.
 */
#include "platform/atomic_save.h"
#include "platform/pdf_document.h"
#include "platform/pdf_writer.h"
#include "platform/workbook_marks.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/pdf_fixtures.h"
#include "tests/support/workbook_fixtures.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

using Save = std::function<void(const QString& target, const QString& folder)>;

struct SaveKind {
    std::string name;
    Save save;
    // False where a library writes the file by name and words its own failure.
    bool names_the_cause = true;
};

std::ostream& operator<<(std::ostream& out, const SaveKind& kind) {
    return out << kind.name;
}

// The 40,000 image bytes push the written PDF well over the 2,000 byte limit, so the PDF saves are
// bound to fail under it.
std::string big_pdf() {
    return fixtures::labelled_pdf({.pages = 2, .image_bytes = 40'000});
}

// Needs source.pdf in the folder already; existing_target() puts it there.
void open_and_write(const QString& folder,
                    const std::function<void(platform::pdf::Document&)>& write) {
    auto document = platform::pdf::Document::open(folder + "/source.pdf");
    write(document);
}

// Every way the program saves a file, each writing well past the limit set below.
const SaveKind save_kinds[] = {
    {"Bytes",
     [](const QString& target, const QString&) {
         platform::save_atomically(target,
                                   [](QIODevice& out) { out.write(QByteArray(40'000, 'x')); });
     }},
    {"ByName",
     [](const QString& target, const QString&) {
         platform::save_atomically_via_path(target, [](const QString& temporary) {
             fixtures::write_file(temporary, std::string(40'000, 'x'));
         });
     },
     false},
    {"Pdf",
     [](const QString& target, const QString& folder) {
         open_and_write(folder, [&](auto& document) { platform::pdf::write(document, target); });
     }},
    {"EncryptedPdf",
     [](const QString& target, const QString& folder) {
         open_and_write(folder, [&](auto& document) {
             platform::pdf::write_encrypted(document, target, "secret");
         });
     }},
    {"MarkedWorkbook",
     [](const QString& target, const QString&) {
         // This save reads its own target first, so the target has to be a real workbook
         // beforehand.
         auto marks = platform::workbook::WorkbookMarks::load(target);
         marks.fill(2, 1, platform::workbook::Mark::green);
         marks.save();
     }},
};

class AtomicSave : public testing::TestWithParam<SaveKind> {
  protected:
    QString path(const QString& name) const { return folder_.filePath(name); }
    // The target before the save: a workbook for the marking save, any bytes for the others.
    QString existing_target() const {
        const QString target = path("target");
        if (GetParam().name == "MarkedWorkbook")
            fixtures::write_batch_workbook(target, {{"a", "b"}});
        else
            fixtures::write_file(target, "previous content");
        // Written for saves that do not use it as well, so it is part of the listing taken before
        // the save and does not show up as a difference.
        fixtures::write_file(path("source.pdf"), big_pdf());
        return target;
    }
    // Hidden files are listed too, so that a leftover temporary with a leading dot is noticed;
    // sorting by name makes two listings comparable.
    QStringList entries() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir folder_;
};

TEST_P(AtomicSave, AWriteThatFailsLeavesTheTargetAsItWasAndNoTemporaryFile) {
    const QString target = existing_target();
    // The content and the listing are recorded before the limit applies, for comparison after the
    // failed save.
    const std::string before = fixtures::read_file(target);
    const QStringList entries_before = entries();
    try {
        // Declared inside the try block so that it is destroyed before the handler and the
        // comparisons below run.
        const fixtures::FileSizeLimit nearly_full(2'000);
        GetParam().save(target, folder_.path());
        FAIL() << "the save reported success";
    } catch (const std::exception& error) {
        if (GetParam().names_the_cause) {
            EXPECT_EQ(std::string(error.what()),
                      std::string(std::strerror(EFBIG)) + ": " + target.toStdString());
        }
    }
    EXPECT_EQ(fixtures::read_file(target), before);
    EXPECT_EQ(entries(), entries_before);
}

// A replaced file keeps its mode; a new one gets what the umask leaves of 0666.
TEST_P(AtomicSave, KeepsTheModeOfAReplacedFileAndFollowsTheUmaskForANewOne) {
    struct Case {
        mode_t umask;
        bool replaces;
        mode_t expected;
    };
    // The umask cases follow 0666 & ~022 = 0644 and 0666 & ~077 = 0600. The replaced file has
    // 0640, which neither umask would produce, so a mode recomputed from the umask cannot pass for
    // a kept one.
    for (const Case& c : {Case{022, false, 0644}, Case{077, false, 0600}, Case{022, true, 0640},
                          Case{077, true, 0640}}) {
        SCOPED_TRACE(testing::Message()
                     << std::oct << "umask " << c.umask << " replaces " << c.replaces);
        // Prepared afresh in each round, since the previous round's save has overwritten the
        // target.
        const QString target = existing_target();
        if (c.replaces)
            ::chmod(QFile::encodeName(target).constData(), 0640);
        else if (GetParam().name != "MarkedWorkbook")
            QFile::remove(target);
        else
            continue; // marking always saves over the workbook it loaded
        // The umask belongs to the whole process, so it is changed just around the save and put
        // back before the next round creates its files.
        const mode_t before = ::umask(c.umask);
        GetParam().save(target, folder_.path());
        ::umask(before);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
        // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
        // bits.
        EXPECT_EQ(status.st_mode & 07777, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, AtomicSave, testing::ValuesIn(save_kinds),
                         [](const auto& info) { return info.param.name; });

} // namespace

namespace second_name {

TEST(SecondName, ReplacesTheCopyAtOnceAndLeavesNoTemporaryEvenWhenItWasANameAlready) {
    QTemporaryDir folder;
    const QString source = folder.filePath("base.pdf");
    const QString copy = folder.filePath("base_original.pdf");
    fixtures::write_file(source, "first");
    fixtures::write_file(copy, "an older copy");

    ASSERT_TRUE(platform::save_as_second_name(source, copy));
    // The first call replaces an unrelated older file, the second a copy just made from the same
    // source. Should the two names be one file by then, a POSIX rename between them does nothing
    // and keeps both names, so the listing below has to show that no extra name remains.
    ASSERT_TRUE(platform::save_as_second_name(source, copy));

    EXPECT_EQ(fixtures::read_file(copy), "first");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"base.pdf", "base_original.pdf"}));
}

} // namespace second_name
