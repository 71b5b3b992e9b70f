#include "platform/pdf_document.h"
#include "platform/pdf_writer.h"
#include "tests/support/pdf_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::pdf::Document;

struct PasswordCase {
    std::string name;
    std::string password; // UTF-8
};

void PrintTo(const PasswordCase& password, std::ostream* out) {
    *out << password.name;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

class LongPasswords : public testing::TestWithParam<PasswordCase> {};

// A reader cuts a password at 127 bytes before it checks it, so the file must be locked with
// those bytes: then the whole password, and its first 127 bytes, both open it.
TEST_P(LongPasswords, OpenTheProtectedFileWholeOrCutAt127Bytes) {
    const std::string& password = GetParam().password;
    QTemporaryDir folder;
    const QString path = folder.filePath("locked.pdf");
    auto document = Document::open_memory(fixtures::labelled_pdf(2), "two pages");
    platform::pdf::write_encrypted(document, path, password);

    EXPECT_EQ(fixtures::shown_page_numbers(path, password), (std::vector<int>{1, 2}));
    EXPECT_EQ(fixtures::shown_page_numbers(path, password.substr(0, 127)),
              (std::vector<int>{1, 2}));
    auto locked = Document::open(path);
    ASSERT_TRUE(locked.is_locked());
    locked.unlock(password);
    EXPECT_EQ(locked.page_count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Protection, LongPasswords,
    testing::Values(PasswordCase{"Short", "s3cret pass"},
                    PasswordCase{"Exactly127Bytes", std::string(127, 'p')},
                    PasswordCase{"ThreeHundredBytes", repeated("pass word ", 30)},
                    // Two-byte letters: byte 127 is the first half of one of them.
                    PasswordCase{"LettersAcrossTheCut", repeated("\xc3\xa9", 100)},
                    PasswordCase{"OneMegabyte", std::string(1 << 20, 'm')}),
    [](const testing::TestParamInfo<PasswordCase>& info) { return info.param.name; });

} // namespace
