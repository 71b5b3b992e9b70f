#include "platform/atomic_save.h"

#include "platform/open_failure.h"
#include "platform/system_failure.h"
#include "platform/windows_error.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <algorithm>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <windows.h>

namespace platform {

namespace {

[[noreturn]] void fail(DWORD error, const QString& path) {
    const std::error_code code = error_code_of(error);
    throw SystemFailure(code, file_failure_text(code, path));
}

std::wstring native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// A free name beside the target: ".NAME.xxxxxxxx".
QString temporary_name(const QFileInfo& target) {
    return QStringLiteral("%1/.%2.%3")
        .arg(target.absolutePath(), target.fileName())
        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

// Named temporaries under way, removed when Ctrl+C, Ctrl+Break or closing the console ends the
// process. The handler runs on a thread of its own, so it may take the lock.
std::mutex named_lock;
std::set<std::wstring> named_paths;

BOOL WINAPI remove_named(DWORD) {
    const std::lock_guard held(named_lock);
    for (const auto& path : named_paths)
        DeleteFileW(path.c_str());
    return FALSE; // the process ends as it would have
}

class NamedSlot {
  public:
    explicit NamedSlot(std::wstring path) : path_(std::move(path)) {
        static std::once_flag installed;
        std::call_once(installed, [] { SetConsoleCtrlHandler(remove_named, TRUE); });
        const std::lock_guard held(named_lock);
        named_paths.insert(path_);
    }
    ~NamedSlot() {
        const std::lock_guard held(named_lock);
        named_paths.erase(path_);
    }
    NamedSlot(const NamedSlot&) = delete;
    NamedSlot& operator=(const NamedSlot&) = delete;

  private:
    std::wstring path_;
};

// While set, the system removes the file when its last handle closes, also when the process is
// killed: a save cut short leaves nothing behind.
bool remove_on_close(HANDLE file, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

// Puts the finished temporary in the target's place at once. An existing target is replaced
// so that it keeps its attributes and permissions, as a save over it should.
void replace(const QString& temporary, const QString& target) {
    const std::wstring from = native(temporary);
    const std::wstring to = native(target);
    if (GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES &&
        ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr) != 0)
        return;
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
        0)
        fail(GetLastError(), target);
}

// The temporary file beside the target. The first failed write is remembered and every later
// one refused, so no failure can be lost; the file is removed unless it was committed.
class TemporaryFile : public QIODevice {
  public:
    TemporaryFile(const QString& target, bool named) : target_(target) {
        const QFileInfo info(target);
        for (int attempt = 0; handle_ == INVALID_HANDLE_VALUE; ++attempt) {
            path_ = temporary_name(info);
            // Readable beside us, so that a save can read back what it wrote.
            handle_ = CreateFileW(native(path_).c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
            const DWORD error = GetLastError();
            if (handle_ == INVALID_HANDLE_VALUE && (error != ERROR_FILE_EXISTS || attempt == 100))
                fail(error, target);
        }
        // A library that writes the file by its name must find it there, so a named temporary
        // is removed by this object, or on Ctrl+C.
        if (named)
            slot_.emplace(native(path_));
        else
            remove_on_close(handle_, true);
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() override {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
        if (!committed_)
            DeleteFileW(native(path_).c_str());
    }

    const QString& path() const { return path_; }

    void throw_if_failed() const {
        if (write_error_ != 0)
            fail(write_error_, target_);
    }

    // Closes our handle so that a library may write the file by its name.
    void hand_over() {
        CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

    // The bytes written so far, to be read through a handle of their own.
    ReadableFile read_back() {
        write_buffer();
        throw_if_failed();
        // A file marked for removal cannot be opened again: the mark is lifted while it is.
        if (!slot_ && !remove_on_close(handle_, false))
            fail(GetLastError(), target_);
        const HANDLE reader = ReOpenFile(handle_, GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
        const DWORD error = GetLastError();
        if (!slot_)
            remove_on_close(handle_, true);
        if (reader == INVALID_HANDLE_VALUE)
            fail(error, target_);
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(reader), _O_RDONLY);
        if (descriptor < 0) {
            CloseHandle(reader);
            fail(ERROR_TOO_MANY_OPEN_FILES, target_);
        }
        return ReadableFile(descriptor);
    }

    // Writes what is buffered and reopens a file a library wrote by its name.
    void finish_writing() {
        write_buffer();
        throw_if_failed();
        if (handle_ == INVALID_HANDLE_VALUE) {
            // DELETE, as make_durable() sets the file's removal mark through this handle.
            handle_ = CreateFileW(native(path_).c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle_ == INVALID_HANDLE_VALUE)
                fail(GetLastError(), target_);
        }
    }

    // Flushes the finished file to the disk and keeps it when its handle closes.
    void make_durable() {
        if (FlushFileBuffers(handle_) == 0 || !remove_on_close(handle_, false))
            fail(GetLastError(), target_);
        const BOOL closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        if (closed == 0)
            fail(GetLastError(), target_);
        SetFileAttributesW(native(path_).c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    // Puts the durable file in the target's place.
    void take_name() {
        replace(path_, target_);
        committed_ = true;
    }

    void commit() {
        finish_writing();
        make_durable();
        take_name();
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 length) override {
        if (write_error_ != 0)
            return -1;
        buffer_.append(data, length);
        if (buffer_.size() >= buffer_limit)
            write_buffer();
        return write_error_ == 0 ? length : -1;
    }

  private:
    // PDF writers hand over many small pieces; one system call per piece would cost dearly.
    static constexpr qsizetype buffer_limit = 1 << 16;

    void write_buffer() {
        for (qsizetype written = 0; write_error_ == 0 && written < buffer_.size();) {
            DWORD count = 0;
            const auto left = static_cast<DWORD>(
                std::min<qsizetype>(buffer_.size() - written, qsizetype{1} << 30));
            const bool wrote =
                WriteFile(handle_, buffer_.constData() + written, left, &count, nullptr) != 0;
            if (!wrote || count == 0) {
                write_error_ = wrote ? ERROR_WRITE_FAULT : GetLastError();
                setErrorString(QString::fromStdString(windows_message(write_error_)));
                break;
            }
            written += count;
        }
        buffer_.clear();
    }

    QString target_;
    QString path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    DWORD write_error_ = 0;
    bool committed_ = false;
    std::optional<NamedSlot> slot_;
    QByteArray buffer_;
};

} // namespace

void save_atomically(const QString& path, const std::function<void(QIODevice& out)>& write,
                     const std::function<void(ReadableFile written)>& check) {
    TemporaryFile file(path, false);
    try {
        write(file);
    } catch (...) {
        // A writer that stopped on a failed write reports it in its own words; the cause is ours.
        file.throw_if_failed();
        throw;
    }
    if (check)
        check(file.read_back());
    file.commit();
}

void save_atomically_via_path(const QString& path,
                              const std::function<void(const QString& temporary_path)>& write) {
    TemporaryFile file(path, true);
    file.hand_over();
    write(file.path());
    file.commit();
}

struct SaveBatch::Pending {
    explicit Pending(const QString& path) : file(path, false) {}
    TemporaryFile file;
};

SaveBatch::SaveBatch() = default;
SaveBatch::~SaveBatch() = default;

void SaveBatch::add(const QString& path, const std::function<void(QIODevice& out)>& write) {
    auto pending = std::make_unique<Pending>(path);
    try {
        write(pending->file);
    } catch (...) {
        pending->file.throw_if_failed();
        throw;
    }
    pending->file.finish_writing();
    pending_.push_back(std::move(pending));
}

void SaveBatch::commit() {
    for (const auto& pending : pending_)
        pending->file.make_durable();
    for (const auto& pending : pending_)
        pending->file.take_name();
    pending_.clear();
}

bool save_as_second_name(const QString& source, const QString& copy) {
    const QFileInfo target(copy);
    for (int attempt = 0;; ++attempt) {
        const QString temporary = temporary_name(target);
        if (CreateHardLinkW(native(temporary).c_str(), native(source).c_str(), nullptr) == 0) {
            if (GetLastError() == ERROR_ALREADY_EXISTS && attempt < 100)
                continue;
            return false;
        }
        if (MoveFileExW(native(temporary).c_str(), native(copy).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
            const DWORD error = GetLastError();
            DeleteFileW(native(temporary).c_str());
            fail(error, copy);
        }
        return true;
    }
}

} // namespace platform
