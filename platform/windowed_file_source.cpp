#include "platform/windowed_file_source.h"

#include "platform/progress.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace platform::pdf {

namespace {

constexpr size_t window_size = 1 << 12;

bool is_end_of_line(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

WindowedFileSource::WindowedFileSource(ReadableFile file, std::string name)
    : file_(std::move(file)), name_(std::move(name)), window_(window_size) {
    try {
        opened_ = file_.stamp();
    } catch (const std::system_error& error) {
        throw std::runtime_error(name_ + ": " + error.code().message());
    }
    size_ = opened_.size;
}

bool WindowedFileSource::changed() const {
    try {
        return cut_short_ || file_.stamp() != opened_;
    } catch (const std::system_error&) {
        return true;
    }
}

void WindowedFileSource::seek(qpdf_offset_t offset, int whence) {
    const qpdf_offset_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position_ : size_;
    qpdf_offset_t target = 0;
    // Damaged files give offsets near the largest number; the sum must not wrap around.
    if (__builtin_add_overflow(base, offset, &target))
        throw std::range_error(name_ + ": seek past the largest offset");
    if (target < 0)
        throw std::runtime_error(name_ + ": seek before the start of the file");
    position_ = target;
}

size_t WindowedFileSource::read_at(qpdf_offset_t offset, char* buffer, size_t length) {
    size_t done = 0;
    while (done < length) {
        std::size_t count = 0;
        try {
            count = file_.read_some_at(offset + static_cast<qpdf_offset_t>(done), buffer + done,
                                       length - done);
        } catch (const std::system_error& error) {
            throw std::runtime_error(name_ + ": " + error.code().message());
        }
        if (count == 0) {
            if (offset + static_cast<qpdf_offset_t>(done) < size_)
                cut_short_ = true;
            break;
        }
        done += count;
    }
    return done;
}

bool WindowedFileSource::load_window_at(qpdf_offset_t offset) {
    window_start_ = offset;
    window_length_ = read_at(offset, window_.data(), window_.size());
    return window_length_ > 0;
}

size_t WindowedFileSource::read(char* buffer, size_t length) {
    StopHeardByReads::stop_if_asked();
    // Past the end, qpdf's in-memory input names the end as where the read was.
    last_offset = std::min(position_, size_);
    // Nothing lies past the end, and an offset there may be too large for the system to take.
    if (position_ >= size_)
        return 0;
    // Stream data and other long reads go straight into the caller's buffer.
    if (length >= window_size) {
        const size_t count = read_at(position_, buffer, length);
        position_ += static_cast<qpdf_offset_t>(count);
        return count;
    }
    size_t done = 0;
    while (done < length) {
        const qpdf_offset_t in_window = position_ - window_start_;
        if (in_window < 0 || in_window >= static_cast<qpdf_offset_t>(window_length_)) {
            if (!load_window_at(position_))
                break;
            continue;
        }
        const size_t count =
            std::min(length - done, window_length_ - static_cast<size_t>(in_window));
        std::memcpy(buffer + done, window_.data() + in_window, count);
        done += count;
        position_ += static_cast<qpdf_offset_t>(count);
    }
    return done;
}

qpdf_offset_t WindowedFileSource::findAndSkipNextEOL() {
    char c = 0;
    // Up to the first end-of-line character, then past every one that follows it.
    for (;;) {
        const qpdf_offset_t here = position_;
        if (read(&c, 1) == 0) {
            position_ = size_;
            return size_;
        }
        if (!is_end_of_line(c))
            continue;
        while (read(&c, 1) == 1 && is_end_of_line(c)) {
        }
        if (!is_end_of_line(c))
            --position_;
        return here;
    }
}

} // namespace platform::pdf
