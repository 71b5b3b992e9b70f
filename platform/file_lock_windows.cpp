#include "platform/file_lock.h"

#include <QDir>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// The lock is held through a C runtime descriptor that owns the file's handle, so the object
// looks as it does on Linux.
namespace platform {

namespace {

HANDLE handle_of(int descriptor) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

// Which file a handle reaches: its volume and its number there.
std::optional<std::pair<DWORD, ULONGLONG>> identity(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(file, &information) == 0)
        return std::nullopt;
    return std::pair{information.dwVolumeSerialNumber,
                     (ULONGLONG{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

HANDLE open_shared(const QString& path) {
    // Shared for every use: the lock holds back other lockers, never readers, writers or a
    // rename over the file.
    return CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

std::optional<FileLock> FileLock::open(const QString& path) {
    const HANDLE file = open_shared(path);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY);
    if (descriptor < 0) {
        CloseHandle(file);
        return std::nullopt;
    }
    return FileLock(descriptor);
}

FileLock::~FileLock() {
    if (descriptor_ >= 0)
        _close(descriptor_);
}

// Windows' locks hold back every reader and writer of the bytes they cover. The lock covers one
// byte far past the end of any file instead, so it holds back other lockers only, as flock does.
FileLock::Attempt FileLock::try_lock() {
    OVERLAPPED far_byte{};
    far_byte.Offset = MAXDWORD;
    far_byte.OffsetHigh = 0x7fffffff;
    if (LockFileEx(handle_of(descriptor_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                   1, 0, &far_byte) != 0)
        return Attempt::locked;
    return GetLastError() == ERROR_LOCK_VIOLATION ? Attempt::held : Attempt::unavailable;
}

bool FileLock::still_at(const QString& path) const {
    const HANDLE named = open_shared(path);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    const auto now = identity(named);
    CloseHandle(named);
    const auto held = identity(handle_of(descriptor_));
    return held && now && *held == *now;
}

} // namespace platform
