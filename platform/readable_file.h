#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// Reading a file by offset, the way the PDF reader and the integrity checks need it. The
// operating system's calls live in one implementation file (readable_file_linux.cpp).
namespace platform {

// Which file, and what it was when looked at: a change of any means its bytes may have changed.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_seconds = 0;
    std::int64_t modified_nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// A file open for reading, closed with this object. Failures throw std::system_error with the
// system's code, whose message is the system's own sentence ("No such file or directory").
class ReadableFile {
  public:
    // Opens `path`, without waiting; a folder is refused as "Is a directory", anything else that
    // is not a regular file (a pipe, a device, a socket) as "Invalid argument".
    static ReadableFile open(const QString& path);
    // Takes over `descriptor`, a file descriptor open for reading.
    explicit ReadableFile(int descriptor) noexcept : descriptor_(descriptor) {}
    ReadableFile(ReadableFile&& other) noexcept : descriptor_(other.descriptor_) {
        other.descriptor_ = -1;
    }
    ReadableFile& operator=(ReadableFile&&) = delete;
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;
    ~ReadableFile();

    // The same open file once more, not the file its path names now (that may have been
    // renamed over since): a second reader that shares nothing with this one.
    ReadableFile reopened() const;
    // Reads at most `length` bytes at `offset`, perhaps fewer; none at the end.
    std::size_t read_some_at(std::int64_t offset, char* buffer, std::size_t length) const;
    FileStamp stamp() const;

  private:
    int descriptor_;
};

} // namespace platform
