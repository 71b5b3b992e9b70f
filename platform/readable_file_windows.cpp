#include "platform/readable_file.h"

#include "platform/windows_error.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <system_error>
#include <windows.h>

// The file is held through a C runtime descriptor that owns its handle, so that a descriptor
// handed to the program (ReadableFile(int)) and an opened path are one kind of object.
namespace platform {

namespace {

[[noreturn]] void fail(DWORD error) {
    throw std::system_error(error_code_of(error));
}

HANDLE handle_of(int descriptor) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

ReadableFile adopt(HANDLE file) {
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY);
    if (descriptor < 0) {
        CloseHandle(file);
        throw std::system_error(EMFILE, std::generic_category());
    }
    return ReadableFile(descriptor);
}

// Others may read, write, or rename over the file meanwhile, as on Linux.
constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

ReadableFile ReadableFile::open(const QString& path) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw std::system_error(EISDIR, std::generic_category());
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, share_all, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        fail(GetLastError());
    // A pipe or a device ("\\.\pipe\NAME", "CON") is no document, and reading one may block.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        throw std::system_error(EINVAL, std::generic_category());
    }
    return adopt(file);
}

ReadableFile::~ReadableFile() {
    if (descriptor_ >= 0)
        _close(descriptor_);
}

ReadableFile ReadableFile::reopened() const {
    // A new opening of the same file, not of whatever its path names by now.
    const HANDLE file = ReOpenFile(handle_of(descriptor_), GENERIC_READ, share_all, 0);
    if (file == INVALID_HANDLE_VALUE)
        fail(GetLastError());
    return adopt(file);
}

std::size_t ReadableFile::read_some_at(std::int64_t offset, char* buffer,
                                       std::size_t length) const {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD count = 0;
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(length, 1u << 30));
    if (ReadFile(handle_of(descriptor_), buffer, piece, &count, &at) != 0)
        return count;
    const DWORD error = GetLastError();
    if (error == ERROR_HANDLE_EOF)
        return 0;
    fail(error);
}

FileStamp ReadableFile::stamp() const {
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(handle_of(descriptor_), &information) == 0)
        fail(GetLastError());
    const auto join = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
    // 100-nanosecond steps since 1601.
    const std::uint64_t written =
        join(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime);
    return {information.dwVolumeSerialNumber,
            join(information.nFileIndexHigh, information.nFileIndexLow),
            static_cast<std::int64_t>(join(information.nFileSizeHigh, information.nFileSizeLow)),
            static_cast<std::int64_t>(written / 10000000),
            static_cast<std::int64_t>(written % 10000000 * 100)};
}

} // namespace platform
