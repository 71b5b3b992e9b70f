#include "platform/atomic_save.h"

#include "platform/open_failure.h"
#include "platform/system_failure.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void fail(int error_number, const QString& path) {
    const std::error_code code(error_number, std::generic_category());
    throw SystemFailure(code, file_failure_text(code, path));
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// The mode of the file a save replaces, if there is one.
std::optional<mode_t> replaced_mode(const QString& path) {
    struct stat status {};
    if (::stat(native(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_mode & 07777;
}

void sync_folder(const QString& path) {
    const int folder = ::open(native(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        fail(errno, path);
    const int synced = ::fsync(folder);
    const int sync_error = errno;
    ::close(folder);
    // Some file systems cannot sync a folder; the rename has happened all the same.
    if (synced != 0 && sync_error != EINVAL)
        fail(sync_error, path);
}

// Named temporaries under way, for the signal handler to remove: fixed slots, so the handler
// touches no lock and no allocation.
constexpr std::size_t slot_count = 64;
std::array<std::array<char, 4096>, slot_count> named_paths{};
std::array<std::atomic_bool, slot_count> slot_used{};

void remove_named_and_stop(int signal_number) {
    for (std::size_t i = 0; i < slot_count; ++i)
        if (slot_used[i].load())
            ::unlink(named_paths[i].data());
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

// A write past the file size limit fails with EFBIG like a full disk instead of ending the
// process (set for every save: nothing may have put the default back since the last one). Once
// per process, an interrupt, hangup or termination is made to remove named temporaries before
// the process ends as it would have; handlers a program set itself are left alone.
void prepare_process() {
    std::signal(SIGXFSZ, SIG_IGN);
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction current {};
            if (::sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
                std::signal(signal_number, remove_named_and_stop);
        }
    });
}

// Keeps a named temporary's path where the signal handler finds it, while it lives.
class NamedSlot {
  public:
    explicit NamedSlot(const QByteArray& path) {
        if (path.size() >= static_cast<qsizetype>(named_paths[0].size()))
            return;
        for (std::size_t i = 0; i < slot_count; ++i) {
            bool free = false;
            if (slot_used[i].load() || !claimed_[i].compare_exchange_strong(free, true))
                continue;
            std::memcpy(named_paths[i].data(), path.constData(), path.size() + 1);
            slot_used[i].store(true);
            slot_ = static_cast<int>(i);
            return;
        }
    }
    ~NamedSlot() {
        if (slot_ < 0)
            return;
        slot_used[slot_].store(false);
        claimed_[slot_].store(false);
    }
    NamedSlot(const NamedSlot&) = delete;
    NamedSlot& operator=(const NamedSlot&) = delete;

  private:
    static inline std::array<std::atomic_bool, slot_count> claimed_{};
    int slot_ = -1;
};

// A batch keeps every file it writes open until all are written: allow as many as the system
// lets a process have.
void raise_open_file_limit() {
    static std::once_flag raised;
    std::call_once(raised, [] {
        struct rlimit limit {};
        if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
            limit.rlim_cur = limit.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
    });
}

// A free name beside the target: ".NAME.xxxxxxxx".
QString temporary_name(const QFileInfo& target) {
    return QStringLiteral("%1/.%2.%3")
        .arg(target.absolutePath(), target.fileName())
        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

// The temporary file beside the target. The first failed write is remembered and every later
// one refused, so no failure can be lost; the file is removed unless it was committed.
class TemporaryFile : public QIODevice {
  public:
    // An unnamed file where the file system offers one (O_TMPFILE): nothing of it is left when
    // the process is killed. Otherwise, or when a library must write it by `named` path, a
    // hidden file ".NAME.xxxxxxxx" that the signal handler removes.
    TemporaryFile(const QString& target, bool named) : target_(target) {
        prepare_process();
        const QFileInfo info(target);
        // 0666 so that the umask decides, as for any new file.
        if (!named)
            descriptor_ = ::open(native(info.absolutePath()).constData(),
                                 O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        unnamed_ = descriptor_ >= 0;
        for (int attempt = 0; descriptor_ < 0; ++attempt) {
            path_ = temporary_name(info);
            descriptor_ =
                ::open(native(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ < 0 && (errno != EEXIST || attempt == 100))
                fail(errno, target);
        }
        if (!unnamed_)
            slot_.emplace(native(path_));
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() override {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!committed_ && !path_.isEmpty())
            ::unlink(native(path_).constData());
    }

    const QString& path() const { return path_; }

    // Throws the first write failure, if any, before anything else can hide it.
    void throw_if_failed() const {
        if (write_error_ != 0)
            fail(write_error_, target_);
    }

    // Closes our descriptor so that a library may write the file by its name.
    void hand_over() {
        ::close(descriptor_);
        descriptor_ = -1;
    }

    void commit(std::optional<mode_t> mode) {
        finish_writing();
        make_durable(mode);
        take_name();
        sync_folder(target_);
    }

    // The bytes written so far, to be read through a descriptor of their own.
    ReadableFile read_back() {
        write_buffer();
        throw_if_failed();
        const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
        const int descriptor = ::open(self.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            fail(errno, target_);
        return ReadableFile(descriptor);
    }

    // Writes what is buffered and has the disk start on all of it.
    void finish_writing() {
        write_buffer();
        throw_if_failed();
        if (descriptor_ < 0) {
            descriptor_ = ::open(native(path_).constData(), O_WRONLY | O_CLOEXEC);
            if (descriptor_ < 0)
                fail(errno, target_);
        }
        start_writeback(0);
    }

    // Syncs the finished file and gives it a hidden name beside the target.
    void make_durable(std::optional<mode_t> mode) {
        if (mode && ::fchmod(descriptor_, *mode) != 0)
            fail(errno, target_);
        if (::fsync(descriptor_) != 0)
            fail(errno, target_);
        if (unnamed_)
            give_name();
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        if (closed != 0)
            fail(errno, target_);
    }

    // Renames the durable file over the target; the caller syncs the folder.
    void take_name() {
        if (::rename(native(path_).constData(), native(target_).constData()) != 0)
            fail(errno, target_);
        committed_ = true;
    }

    const QString& target() const { return target_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }

    // Links the finished unnamed file to a hidden name beside the target, which the rename then
    // moves over it: the target is replaced at once, as with a named temporary.
    void give_name() {
        const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
        for (int attempt = 0;; ++attempt) {
            path_ = temporary_name(QFileInfo(target_));
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, native(path_).constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                return;
            const int error = errno;
            path_.clear();
            if (error != EEXIST || attempt == 100)
                fail(error, target_);
        }
    }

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
    // The disk starts on what is written every this many bytes, so the fsync at the end waits
    // for the last stretch only, not for the whole file.
    static constexpr off_t writeback_stretch = 8 << 20;

    void start_writeback(off_t stretch = writeback_stretch) {
        if (written_ - written_back_ < stretch || written_ == written_back_)
            return;
        ::sync_file_range(descriptor_, written_back_, written_ - written_back_,
                          SYNC_FILE_RANGE_WRITE);
        written_back_ = written_;
    }

    void write_buffer() {
        for (qsizetype written = 0; write_error_ == 0 && written < buffer_.size();) {
            const ssize_t count = ::write(descriptor_, buffer_.constData() + written,
                                          static_cast<size_t>(buffer_.size() - written));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                write_error_ = count < 0 ? errno : EIO;
                setErrorString(QString::fromLocal8Bit(std::strerror(write_error_)));
                break;
            }
            written += count;
            written_ += count;
        }
        buffer_.clear();
        start_writeback();
    }

    QString target_;
    QString path_;
    int descriptor_ = -1;
    int write_error_ = 0;
    off_t written_ = 0;
    off_t written_back_ = 0;
    bool committed_ = false;
    bool unnamed_ = false;
    std::optional<NamedSlot> slot_;
    QByteArray buffer_;
};

} // namespace

void save_atomically(const QString& path, const std::function<void(QIODevice& out)>& write,
                     const std::function<void(ReadableFile written)>& check) {
    const auto mode = replaced_mode(path);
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
    file.commit(mode);
}

void save_atomically_via_path(const QString& path,
                              const std::function<void(const QString& temporary_path)>& write) {
    const auto mode = replaced_mode(path);
    TemporaryFile file(path, true);
    file.hand_over();
    write(file.path());
    file.commit(mode);
}

struct SaveBatch::Pending {
    Pending(const QString& path, std::optional<mode_t> replaced)
        : file(path, false), mode(replaced) {}
    TemporaryFile file;
    std::optional<mode_t> mode;
};

SaveBatch::SaveBatch() = default;
SaveBatch::~SaveBatch() = default;

void SaveBatch::add(const QString& path, const std::function<void(QIODevice& out)>& write) {
    raise_open_file_limit();
    auto pending = std::make_unique<Pending>(path, replaced_mode(path));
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
        pending->file.make_durable(pending->mode);
    // One file of each folder stands for the folder: one sync each, however many files.
    std::map<QString, QString> folders;
    for (const auto& pending : pending_) {
        pending->file.take_name();
        folders.emplace(QFileInfo(pending->file.target()).absolutePath(), pending->file.target());
    }
    pending_.clear();
    for (const auto& [folder, target] : folders)
        sync_folder(target);
}

bool save_as_second_name(const QString& source, const QString& copy) {
    prepare_process();
    const QFileInfo target(copy);
    for (int attempt = 0;; ++attempt) {
        const QString temporary = temporary_name(target);
        const NamedSlot slot(native(temporary));
        if (::linkat(AT_FDCWD, native(source).constData(), AT_FDCWD, native(temporary).constData(),
                     AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST && attempt < 100)
                continue;
            return false;
        }
        if (::rename(native(temporary).constData(), native(copy).constData()) != 0) {
            const int error = errno;
            ::unlink(native(temporary).constData());
            fail(error, copy);
        }
        // A `copy` that already was a name of the file keeps the temporary name: rename leaves
        // both in place then.
        ::unlink(native(temporary).constData());
        sync_folder(copy);
        return true;
    }
}

} // namespace platform
