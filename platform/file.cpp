/*
 * Opens, reads and writes files through POSIX descriptors. RegularFile owns one descriptor and the
 * identity taken when it was opened: open() fills both, while close() and being moved from reset
 * both. readAt() leaves the file position alone, whereas readNext() advances it. The remaining
 * functions are helpers that look up an identity, keep files and folders to their owner, write
 * whole buffers or give error texts.
 */
#include "platform/file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

void setFailure(OpenFailure* failure, int error, bool notRegular)
{
    if (failure) {
        failure->error = error;
        failure->notRegular = notRegular;
    }
}

} // namespace

RegularFile::~RegularFile()
{
    close();
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(other.fd_)
    , identity_(other.identity_)
{
    // The source gives up the descriptor, so its destructor cannot close the one now held here.
    other.fd_ = -1;
    other.identity_ = FileIdentity();
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = other.fd_;
        identity_ = other.identity_;
        other.fd_ = -1;
        other.identity_ = FileIdentity();
    }
    return *this;
}

void RegularFile::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    identity_ = FileIdentity();
}

bool RegularFile::open(const QString& path, ReadPattern pattern, OpenFailure* failure)
{
    close();
    setFailure(failure, 0, false);
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty()) {
        setFailure(failure, ENOENT, false);
        return false;
    }
    // O_NONBLOCK keeps a FIFO or device from blocking the open itself; it is
    // cleared again once the file proved regular.
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        setFailure(failure, errno, false);
        return false;
    }
    // Asking the descriptor rather than the path means that a path replaced in the meantime cannot
    // change the answer.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        setFailure(failure, errno, false);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        setFailure(failure, S_ISDIR(st.st_mode) ? EISDIR : EINVAL, true);
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
#if defined(POSIX_FADV_SEQUENTIAL) && defined(POSIX_FADV_RANDOM)
    ::posix_fadvise(fd, 0, 0, pattern == ReadPattern::Sequential ? POSIX_FADV_SEQUENTIAL : POSIX_FADV_RANDOM);
#else
    (void)pattern;
#endif
    // The members are set only now, so each failure above leaves the object closed.
    fd_ = fd;
    identity_ = FileIdentity::of(st);
    return true;
}

FileIdentity RegularFile::currentIdentity() const
{
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return FileIdentity();
    return FileIdentity::of(st);
}

bool RegularFile::readAt(std::uint64_t offset, void* buffer, std::uint64_t length) const
{
    if (fd_ < 0 || (length > 0 && buffer == nullptr))
        return false;
    char* out = static_cast<char*>(buffer);
    while (length > 0) {
        // A 40 MiB request goes out as 16, 16 and 8 MiB when each read is filled; a short read
        // just continues from where it stopped.
        const std::size_t want = std::size_t(std::min<std::uint64_t>(length, kMaxReadChunk));
        const ssize_t got = ::pread(fd_, out, want, off_t(offset));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // The file is shorter than the caller thought (it was truncated).
        if (got == 0)
            return false;
        out += got;
        offset += std::uint64_t(got);
        length -= std::uint64_t(got);
    }
    return true;
}

std::int64_t RegularFile::readNext(char* buffer, std::int64_t length) const
{
    if (fd_ < 0) {
        errno = EBADF;
        return -1;
    }
    std::int64_t done = 0;
    while (done < length) {
        const std::size_t want = std::size_t(std::min<std::int64_t>(length - done, std::int64_t(kMaxReadChunk)));
        const ssize_t got = ::read(fd_, buffer + done, want);
        // An error after some bytes returns -1 as well: the position has moved and the buffer is
        // partly filled, but the count is lost.
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

bool writeFully(int fd, const char* data, std::int64_t size)
{
    while (size > 0) {
        // A write may take only part of the bytes, so the rest is offered again; on failure an
        // earlier part may already be in the file.
        const ssize_t written = ::write(fd, data, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

FileIdentity regularFileIdentity(const QString& path)
{
    RegularFile file;
    if (!file.open(path, ReadPattern::Random))
        return FileIdentity();
    return file.identity();
}

bool ensureOwnerOnlyFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty())
        return false;
    // O_CREAT without O_EXCL accepts an existing file, O_NOFOLLOW fails on a link in the last path
    // component, and O_NONBLOCK keeps a FIFO from blocking the open.
    const int fd = ::open(native.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return false;
    struct stat st {};
    bool regular = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        regular = true;
        // The mask only removes bits: 0644 becomes 0600, while 0444 becomes 0400 and gains no
        // write permission.
        if (st.st_uid == ::getuid() && (st.st_mode & 077) != 0)
            ::fchmod(fd, st.st_mode & 0700);
    }
    ::close(fd);
    return regular;
}

bool makePrivateFolder(const QString& path)
{
    // cleanPath drops a trailing slash, which would make the lstat below follow a link. For /a/b/c
    // the loop tries /a and /a/b, and the last mkdir makes /a/b/c. The mkdir results are ignored
    // because an existing folder fails too; the lstat check decides.
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    if (native.isEmpty())
        return false;
    // Each missing folder from the top down; one that exists already stays as it is.
    for (int slash = native.indexOf('/', 1); slash > 0; slash = native.indexOf('/', slash + 1))
        ::mkdir(native.left(slash).constData(), 0700);
    ::mkdir(native.constData(), 0700);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(native.constData(), st.st_mode & 0700) == 0;
}

bool openOwnerOnly(QFileDevice* file, QIODevice::OpenMode mode)
{
    if (!file->open(mode))
        return false;
    // The mode is set through the open handle, not the path, and before the caller gets to write
    // any content.
    if (::fchmod(file->handle(), 0600) == 0)
        return true;
    // A save file may not be closed: cancelled, its commit drops the temporary file.
    if (auto* save = qobject_cast<QSaveFile*>(file)) {
        save->cancelWriting();
        save->commit();
    } else {
        file->close();
    }
    return false;
}

bool appendToPrivateFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty())
        return false;
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return false;
    const bool written = writeFully(fd, bytes.constData(), bytes.size());
    // Closing may overwrite errno, so the value left by the write is kept and put back for the
    // caller.
    const int error = errno;
    ::close(fd);
    errno = error;
    return written;
}

QString systemErrorText(int code)
{
    char buffer[256] = {};
    // GNU strerror_r may return a static text instead of filling the buffer.
    const char* text = ::strerror_r(code, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text ? text : "").trimmed();
}

} // namespace platform
