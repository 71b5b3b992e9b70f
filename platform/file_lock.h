#pragma once

#include <QString>
#include <optional>

// An advisory lock on a file, between runs of this program and any other that asks for it (flock
// on Linux, implemented in file_lock_posix.cpp; on Windows, file_lock_windows.cpp, between runs
// of this program). Advisory: a program that does not ask is not held back.
namespace platform {

class FileLock {
  public:
    // The file at `path`, opened to be locked; nothing when it cannot be opened.
    static std::optional<FileLock> open(const QString& path);
    FileLock(FileLock&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Closes the file, which releases the lock.
    ~FileLock();

    enum class Attempt {
        locked,      // this object holds the lock now
        held,        // another holder has it: try again later
        unavailable, // the file system has no such locks
    };
    // Takes the lock when it is free; never waits.
    Attempt try_lock();

    // The file `path` names now is still the one that was opened (not one renamed over it).
    bool still_at(const QString& path) const;

  private:
    explicit FileLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

} // namespace platform
