/*
 * Puts the windowed file input and qpdf's BufferInputSource over the same bytes and requires the
 * same answers from both for reads, seeks and searches for line ends, up to offsets near the
 * largest number. The fixture's helpers move both inputs together, so a test that moved only one
 * would make the later comparisons meaningless. The last test opens a damaged PDF through Document
 * to see when its reads obey a stop request.
 */
#include "platform/pdf_document.h"
#include "platform/progress.h"
#include "platform/windowed_file_source.h"
#include "tests/support/pdf_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits>
#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <string>

namespace {

// qpdf's in-memory input is the reference: the file input must answer every call the same.
class WindowedFileSourceTest : public testing::Test {
  protected:
    // Can be called repeatedly in one test: each call replaces both inputs, which then start again
    // at offset 0.
    void open(const std::string& bytes) {
        const QString path = folder_.filePath("input");
        fixtures::write_file(path, bytes);
        file_ = std::make_unique<platform::pdf::WindowedFileSource>(
            ::open(QFile::encodeName(path).constData(), O_RDONLY), "input");
        memory_ = std::make_unique<BufferInputSource>("input", bytes);
    }
    void expect_same_read(size_t length) {
        std::string from_file(length, '\0');
        std::string from_memory(length, '\0');
        const size_t file_count = file_->read(from_file.data(), length);
        const size_t memory_count = memory_->read(from_memory.data(), length);
        // Near the end fewer bytes come back than were asked for, so the counts have to agree
        // first and only that many bytes are compared.
        ASSERT_EQ(file_count, memory_count);
        EXPECT_EQ(from_file.substr(0, file_count), from_memory.substr(0, memory_count));
        EXPECT_EQ(file_->getLastOffset(), memory_->getLastOffset());
        EXPECT_EQ(file_->tell(), memory_->tell());
    }
    void seek_both(qpdf_offset_t offset, int whence) {
        file_->seek(offset, whence);
        memory_->seek(offset, whence);
        EXPECT_EQ(file_->tell(), memory_->tell());
    }
    void expect_same_end_of_line() {
        EXPECT_EQ(file_->findAndSkipNextEOL(), memory_->findAndSkipNextEOL());
        EXPECT_EQ(file_->tell(), memory_->tell());
    }

    QTemporaryDir folder_;
    std::unique_ptr<platform::pdf::WindowedFileSource> file_;
    std::unique_ptr<BufferInputSource> memory_;
};

TEST_F(WindowedFileSourceTest, ReadsAndSeeksLikeTheInMemoryInputAcrossWindowEdges) {
    std::string bytes;
    for (int i = 0; bytes.size() < 100'000; ++i)
        bytes += "line " + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
    open(bytes);
    // The first four reads take 90,008 bytes, so the last one, asking for 50,000, runs into the
    // end after about 10,000.
    for (const size_t length : {1ul, 7ul, 20'000ul, 70'000ul, 50'000ul})
        expect_same_read(length);
    // The order matters: the read after the seek to 10 before the end stops at the end, and the
    // step back by 40,000 is counted from there.
    for (const auto& [offset, whence] : {std::pair<qpdf_offset_t, int>{16'380, SEEK_SET},
                                         {-10, SEEK_END},
                                         {-40'000, SEEK_CUR},
                                         {0, SEEK_SET}}) {
        seek_both(offset, whence);
        expect_same_read(30);
    }
    seek_both(10, SEEK_END);
    expect_same_read(5);
}

TEST_F(WindowedFileSourceTest, FindsAndSkipsEndsOfLineLikeTheInMemoryInput) {
    for (const std::string bytes :
         {"abc\r\n\r\ndef", "abc", "\n\nx", "x\ry\n", "tail\n", "tail\r\n\n", ""}) {
        SCOPED_TRACE(bytes);
        open(bytes);
        // A search passes over a whole run of line-end characters, so two calls bring each of
        // these texts to its end and the third starts there.
        for (int i = 0; i < 3; ++i)
            expect_same_end_of_line();
    }
    std::string long_line(40'000, 'a');
    open(long_line + "\n\r" + long_line);
    expect_same_end_of_line();
    expect_same_read(10);
}

// Damaged files give offsets near the largest number: the sum must not wrap around.
TEST_F(WindowedFileSourceTest, RefusesOffsetsPastTheLargestAndReadsNothingFarOut) {
    open("%PDF-1.7\n");
    constexpr qpdf_offset_t largest = std::numeric_limits<qpdf_offset_t>::max();
    for (const int whence : {SEEK_CUR, SEEK_END}) {
        SCOPED_TRACE(whence);
        seek_both(largest - 1, SEEK_SET);
        // Both sums exceed the largest offset: from the current position it is largest - 1 plus
        // largest, from the end 9 plus largest.
        EXPECT_THROW(file_->seek(largest, whence), std::exception);
        EXPECT_THROW(memory_->seek(largest, whence), std::exception);
    }
    seek_both(largest - 3, SEEK_SET);
    expect_same_read(10);
    expect_same_read(20'000);
    seek_both(largest - 3, SEEK_SET);
    expect_same_end_of_line();
}

// Opening a damaged file repairs it inside one call of the library, for seconds on a large one:
// a stop asked of the job running on the thread is heard at the next read, in that call; a
// stretch that must not be stopped is read to its end.
TEST_F(WindowedFileSourceTest, AReadHearsTheStopOfTheJobOnItsThread) {
    std::string damaged = fixtures::labelled_pdf(3);
    // The changed letter keeps the length, so no object moves, but the keyword is no longer found
    // and opening has to repair the file.
    damaged.replace(damaged.rfind("startxref"), 9, "startxreF");
    const QString path = folder_.filePath("damaged.pdf");
    fixtures::write_file(path, damaged);
    std::atomic_bool stop = true;
    const platform::Progress job({}, &stop);
    {
        const platform::StopHeardByReads reads_hear(job);
        EXPECT_THROW(platform::pdf::Document::open(path), platform::Cancelled);
        // Takes over from reads_hear while it lives, so the file opens although the stop flag is
        // still set.
        const platform::StopHeardByReads reads_go_on(job.without_stop());
        EXPECT_EQ(platform::pdf::Document::open(path).page_count(), 3);
    }
    // Both guards are gone here: the flag is still true, but reads no longer listen to it.
    EXPECT_EQ(platform::pdf::Document::open(path).page_count(), 3);
}

} // namespace
