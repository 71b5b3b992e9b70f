#pragma once

#include "platform/readable_file.h"

#include <qpdf/InputSource.hh>
#include <string>
#include <vector>

namespace platform::pdf {

// qpdf's input from an open file, read through a window of the file by offset. qpdf's own
// file input seeks and reads through stdio for nearly every token, two system calls each; this
// one makes a call only when a read leaves the window, and keeps no more of the file in memory
// than the window.
class WindowedFileSource : public InputSource {
  public:
    WindowedFileSource(ReadableFile file, std::string name);
    // Takes ownership of `descriptor`.
    WindowedFileSource(int descriptor, std::string name)
        : WindowedFileSource(ReadableFile(descriptor), std::move(name)) {}
    WindowedFileSource(const WindowedFileSource&) = delete;
    WindowedFileSource& operator=(const WindowedFileSource&) = delete;

    // The file is no longer as it was opened: another size or modification time, or a read
    // that ended before the size it had. What was read from it may not belong together.
    bool changed() const;
    // The file as it was when opened.
    const FileStamp& opened() const { return opened_; }

    qpdf_offset_t findAndSkipNextEOL() override;
    std::string const& getName() const override { return name_; }
    qpdf_offset_t tell() override { return position_; }
    void seek(qpdf_offset_t offset, int whence) override;
    void rewind() override { position_ = 0; }
    size_t read(char* buffer, size_t length) override;
    void unreadCh(char) override { --position_; }

  private:
    // Makes the window start at `offset`; false at the end of the file.
    bool load_window_at(qpdf_offset_t offset);
    // Reads into `buffer` at `offset` until `length` bytes or the end of the file.
    size_t read_at(qpdf_offset_t offset, char* buffer, size_t length);

    ReadableFile file_;
    std::string name_;
    FileStamp opened_;
    qpdf_offset_t size_ = 0;
    bool cut_short_ = false;
    qpdf_offset_t position_ = 0;
    std::vector<char> window_;
    qpdf_offset_t window_start_ = 0;
    size_t window_length_ = 0;
};

} // namespace platform::pdf
