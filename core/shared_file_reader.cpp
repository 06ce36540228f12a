#include "core/shared_file_reader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Opens a regular file for reading. O_NONBLOCK keeps a FIFO or device from
// blocking the open itself; it is cleared again once the file proved regular.
// On failure returns -1 with errno set (EINVAL-like texts for special files).
int openRegularFile(const QString& path, struct stat* st, int* errorCode, bool* notRegular)
{
    *notRegular = false;
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty()) {
        *errorCode = ENOENT;
        return -1;
    }
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *errorCode = errno;
        return -1;
    }
    if (::fstat(fd, st) != 0) {
        *errorCode = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st->st_mode)) {
        *notRegular = true;
        *errorCode = S_ISDIR(st->st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

QString openFailureReason(int code, bool notRegular)
{
    if (notRegular && code != EISDIR)
        return SharedFileReader::tr("not a regular file");
    return SharedFileReader::systemErrorMessage(code);
}

// Reads up to `length` bytes from the current position; stops early at end of
// file. Returns the count read, or -1 on a read error (errno set).
std::int64_t readSequential(int fd, char* buffer, std::int64_t length)
{
    std::int64_t done = 0;
    while (done < length) {
        const std::size_t want = std::size_t(std::min<std::int64_t>(length - done, SharedFileReader::kMaxReadChunk));
        const ssize_t got = ::read(fd, buffer + done, want);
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

bool setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Shared by readAll and readHead: opens, sizes and reads at most `limit`
// bytes (negative: the whole file, refusing files of 2 GiB or more).
bool readFront(const QString& path, std::int64_t limit, QByteArray* out, QString* error)
{
    struct stat st {};
    int code = 0;
    bool notRegular = false;
    const int fd = openRegularFile(path, &st, &code, &notRegular);
    if (fd < 0) {
        return setError(error, SharedFileReader::tr("Unable to open %1: %2")
                                   .arg(fileNameOf(path), openFailureReason(code, notRegular)));
    }
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    const std::int64_t size = std::int64_t(st.st_size);
    std::int64_t wanted;
    if (limit < 0) {
        if (size >= SharedFileReader::kMaxWholeFileBytes) {
            ::close(fd);
            return setError(error, SharedFileReader::tr("File is too large to preview: %1").arg(fileNameOf(path)));
        }
        wanted = size;
    } else {
        wanted = std::min<std::int64_t>({limit, std::int64_t(INT_MAX), size});
    }
    try {
        out->resize(int(wanted));
    } catch (const std::bad_alloc&) {
        ::close(fd);
        out->clear();
        return setError(error, SharedFileReader::tr("Unable to read %1: %2")
                                   .arg(fileNameOf(path), SharedFileReader::systemErrorMessage(ENOMEM)));
    }
    const std::int64_t got = readSequential(fd, out->data(), wanted);
    if (got < 0) {
        const int readCode = errno;
        ::close(fd);
        out->clear();
        return setError(error, SharedFileReader::tr("Unable to read %1: %2")
                                   .arg(fileNameOf(path), SharedFileReader::systemErrorMessage(readCode)));
    }
    // The file may have shrunk since its size was taken.
    if (got < wanted)
        out->truncate(int(got));
    ::close(fd);
    return true;
}

} // namespace

SharedFileReader::~SharedFileReader()
{
    close();
}

void SharedFileReader::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool SharedFileReader::open(const QString& path, QString* error)
{
    close();
    struct stat st {};
    int code = 0;
    bool notRegular = false;
    const int fd = openRegularFile(path, &st, &code, &notRegular);
    if (fd < 0)
        return setError(error, tr("Unable to open %1: %2").arg(fileNameOf(path), openFailureReason(code, notRegular)));
#ifdef POSIX_FADV_RANDOM
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
#endif
    fd_ = fd;
    identity_ = platform::FileIdentity::of(st);
    return true;
}

bool SharedFileReader::readAt(std::uint64_t offset, void* buffer, std::uint64_t length)
{
    const std::uint64_t recorded = std::uint64_t(std::max<std::int64_t>(identity_.size, 0));
    if (offset > recorded || length > recorded - offset)
        return false;
    if (fd_ < 0)
        return false;
    if (length > 0 && buffer == nullptr)
        return false;
    char* out = static_cast<char*>(buffer);
    while (length > 0) {
        const std::size_t want = std::size_t(std::min<std::uint64_t>(length, kMaxReadChunk));
        const ssize_t got = ::pread(fd_, out, want, off_t(offset));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // The file was truncated since it was opened.
        if (got == 0)
            return false;
        out += got;
        offset += std::uint64_t(got);
        length -= std::uint64_t(got);
    }
    return true;
}

bool SharedFileReader::isUnchanged() const
{
    if (fd_ < 0)
        return false;
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return false;
    return platform::FileIdentity::of(st).sameVersion(identity_);
}

bool SharedFileReader::stillMatches(const QString& path) const
{
    if (!identity_.exists || !isUnchanged())
        return false;
    SharedFileReader other;
    return other.open(path) && other.identity_ == identity_;
}

bool SharedFileReader::readAll(const QString& path, QByteArray* out, QString* error)
{
    if (!out)
        return setError(error, tr("Internal error: missing output buffer"));
    out->clear();
    return readFront(path, -1, out, error);
}

bool SharedFileReader::readHead(const QString& path, std::int64_t maxBytes, QByteArray* out, QString* error)
{
    if (!out)
        return setError(error, tr("Internal error: missing output buffer"));
    out->clear();
    if (maxBytes < 1)
        return true;
    return readFront(path, maxBytes, out, error);
}

bool SharedFileReader::readText(const QString& path, QString* out, QString* error)
{
    if (!out)
        return setError(error, tr("Internal error: missing output text"));
    QByteArray bytes;
    if (!readAll(path, &bytes, error))
        return false;
    // With the size given, a NUL byte is a character, not the end of the text.
    *out = QString::fromUtf8(bytes.constData(), bytes.size());
    return true;
}

QString SharedFileReader::systemErrorMessage(int code)
{
    char buffer[256] = {};
    // GNU strerror_r may return a static text instead of filling the buffer.
    const char* text = ::strerror_r(code, buffer, sizeof buffer);
    const QString message = QString::fromLocal8Bit(text ? text : "").trimmed();
    if (message.isEmpty())
        return tr("System error %1").arg(code);
    return message;
}
