#include "platform/named_mutex.h"

#include "platform/known_folders.h"
#include "platform/process.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// How often a waiting taker tries again; a holder's release is seen this late at most.
constexpr int kRetryIntervalMs = 5;
// The process id record is a decimal number and a line break.
constexpr int kMaxRecordBytes = 32;

QString fileNameFor(const QString& name)
{
    QString base = name;
    for (const char* prefix : {"Local\\", "Global\\"}) {
        if (base.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
            base.remove(0, int(qstrlen(prefix)));
            break;
        }
    }
    for (QChar& c : base) {
        const ushort u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
            || u == '-' || u == '_';
        if (!allowed)
            c = QLatin1Char('_');
    }
    return base;
}

int openLockFile(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Whether the open file is still the one at path (not removed or replaced).
bool isAtPath(int fd, const QString& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

QString NamedMutex::lockFilePath(const QString& name)
{
    const QString base = fileNameFor(name);
    const QString folder = runtimeFolder();
    if (base.isEmpty() || folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + base + QStringLiteral(".lock");
}

NamedMutex::NamedMutex(const QString& name)
    : path_(lockFilePath(name))
{
}

NamedMutex::~NamedMutex()
{
    unlock();
}

MutexWait NamedMutex::lock(int timeoutMs)
{
    if (fd_ >= 0)
        return MutexWait::Acquired;
    if (path_.isEmpty())
        return MutexWait::Failed;
    QElapsedTimer waited;
    waited.start();
    int fd = openLockFile(path_);
    if (fd < 0)
        return MutexWait::Failed;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // A holder removes the file as it lets go: a lock on a file no
            // longer at the path guards nothing, so take the new one.
            if (isAtPath(fd, path_))
                break;
            ::close(fd);
            fd = openLockFile(path_);
            if (fd < 0)
                return MutexWait::Failed;
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            ::close(fd);
            return MutexWait::Failed;
        }
        if (timeoutMs >= 0 && waited.elapsed() >= timeoutMs) {
            ::close(fd);
            return MutexWait::TimedOut;
        }
        const qint64 left = timeoutMs < 0 ? kRetryIntervalMs : timeoutMs - waited.elapsed();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<qint64>(left, 1, kRetryIntervalMs)));
    }
    fd_ = fd;
    return takeRecord();
}

// Reads the previous holder's record and writes this process's in its place.
MutexWait NamedMutex::takeRecord()
{
    char buffer[kMaxRecordBytes + 1] = {};
    const ssize_t got = ::pread(fd_, buffer, kMaxRecordBytes, 0);
    bool numeric = false;
    const ProcessId previous = got > 0 ? QByteArray(buffer, int(got)).trimmed().toLongLong(&numeric) : 0;
    const bool abandoned = numeric && previous > 0 && previous != processId() && !isProcessAlive(previous);

    // A failed write leaves the mutex held all the same; only a later
    // taker's abandonment report suffers.
    const QByteArray record = QByteArray::number(qint64(processId())) + '\n';
    if (::ftruncate(fd_, 0) == 0) {
        const ssize_t written = ::pwrite(fd_, record.constData(), std::size_t(record.size()), 0);
        Q_UNUSED(written);
    }
    return abandoned ? MutexWait::Abandoned : MutexWait::Acquired;
}

void NamedMutex::unlock()
{
    if (fd_ < 0)
        return;
    // Removed while held, so no file is left behind per name; a taker that
    // opened it meanwhile sees it gone and opens a new one. Should the
    // removal fail, an empty record still tells the next taker the mutex was
    // let go of in order.
    const int cleared = ::ftruncate(fd_, 0);
    Q_UNUSED(cleared);
    if (isAtPath(fd_, path_))
        ::unlink(QFile::encodeName(path_).constData());
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

bool NamedMutex::removeUnheldLockFile(const QString& path, bool evenAbandoned)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && isAtPath(fd, path)) {
        char buffer[kMaxRecordBytes + 1] = {};
        const ssize_t got = ::pread(fd, buffer, kMaxRecordBytes, 0);
        const bool letGo = got == 0;
        removed = (letGo || evenAbandoned) && ::unlink(QFile::encodeName(path).constData()) == 0;
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return removed;
}

} // namespace platform
