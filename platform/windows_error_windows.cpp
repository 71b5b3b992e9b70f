/*
 * Translates Windows error codes into C library errors where a case fits, and words messages from
 * the translated code, so a code and its sentence agree.
 */
#include "platform/windows_error.h"

#include <QString>
#include <cerrno>
#include <windows.h>

namespace platform {

std::error_code error_code_of(unsigned long error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return {ENOENT, std::generic_category()};
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return {EACCES, std::generic_category()};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {ENOSPC, std::generic_category()};
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return {EEXIST, std::generic_category()};
    case ERROR_DIRECTORY:
        return {ENOTDIR, std::generic_category()};
    case ERROR_FILENAME_EXCED_RANGE:
        return {ENAMETOOLONG, std::generic_category()};
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return {ENOMEM, std::generic_category()};
    default:
        // The number is kept as it is, so it needs the system category: in the generic one it
        // would be read as an errno value.
        return {static_cast<int>(error), std::system_category()};
    }
}

std::string windows_message(unsigned long error) {
    // Trimming comes first, because a line break after the full stop would hide it from the check
    // below.
    QString message = QString::fromLocal8Bit(error_code_of(error).message()).trimmed();
    if (message.endsWith('.'))
        message.chop(1);
    return message.toStdString();
}

} // namespace platform
