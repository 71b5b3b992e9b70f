#include "platform/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void fail(int error_number, const QString& path) {
    throw std::runtime_error(std::string(std::strerror(error_number)) + ": " +
                             QDir::toNativeSeparators(path).toStdString());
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

// The temporary file beside the target. The first failed write is remembered and every later
// one refused, so no failure can be lost; the file is removed unless it was committed.
class TemporaryFile : public QIODevice {
  public:
    explicit TemporaryFile(const QString& target) : target_(target) {
        const QFileInfo info(target);
        for (int attempt = 0; descriptor_ < 0; ++attempt) {
            path_ = QStringLiteral("%1/.%2.%3")
                        .arg(info.absolutePath(), info.fileName())
                        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
            // 0666 so that the umask decides, as for any new file.
            descriptor_ =
                ::open(native(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ < 0 && (errno != EEXIST || attempt == 100))
                fail(errno, target);
        }
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() override {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!committed_)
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
        write_buffer();
        throw_if_failed();
        if (descriptor_ < 0) {
            descriptor_ = ::open(native(path_).constData(), O_WRONLY | O_CLOEXEC);
            if (descriptor_ < 0)
                fail(errno, target_);
        }
        if (mode && ::fchmod(descriptor_, *mode) != 0)
            fail(errno, target_);
        if (::fsync(descriptor_) != 0)
            fail(errno, target_);
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        if (closed != 0)
            fail(errno, target_);
        if (::rename(native(path_).constData(), native(target_).constData()) != 0)
            fail(errno, target_);
        committed_ = true;
        sync_folder(target_);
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
    // The disk starts on what is written every this many bytes, so the fsync at the end waits
    // for the last stretch only, not for the whole file.
    static constexpr off_t writeback_stretch = 8 << 20;

    void start_writeback() {
        if (written_ - written_back_ < writeback_stretch)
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
    QByteArray buffer_;
};

} // namespace

void save_atomically(const QString& path, const std::function<void(QIODevice& out)>& write) {
    const auto mode = replaced_mode(path);
    TemporaryFile file(path);
    try {
        write(file);
    } catch (...) {
        // A writer that stopped on a failed write reports it in its own words; the cause is ours.
        file.throw_if_failed();
        throw;
    }
    file.commit(mode);
}

void save_atomically_via_path(const QString& path,
                              const std::function<void(const QString& temporary_path)>& write) {
    const auto mode = replaced_mode(path);
    TemporaryFile file(path);
    file.hand_over();
    write(file.path());
    file.commit(mode);
}

} // namespace platform
