#include "views/preview_file_io.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace preview_file_io {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SharedFileReader", text);
}

bool fail(QString* error, const char* text, const QString& path, int code = 0)
{
    if (error) {
        QString message = tr(text).arg(QFileInfo(path).fileName());
        if (code)
            message = message.arg(QString::fromLocal8Bit(std::strerror(code)));
        *error = message;
    }
    return false;
}

// Opens a regular file for reading; FIFOs and devices would block or never end.
int openRegular(const QString& path, qint64* size, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        fail(error, "Unable to open %1: %2", path, errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        fail(error, "Unable to read %1: %2", path, code);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(error, "Unable to open %1: %2", path, EINVAL);
        return -1;
    }
    *size = info.st_size;
    return fd;
}

bool readInto(int fd, const QString& path, qint64 wanted, QByteArray* out, QString* error)
{
    out->resize(static_cast<int>(wanted));
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t n = ::pread(fd, out->data() + done, static_cast<size_t>(wanted - done), done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            out->clear();
            return fail(error, "Unable to read %1: %2", path, code);
        }
        if (n == 0)
            break; // the file shrank: keep what was there
        done += n;
    }
    out->truncate(static_cast<int>(done));
    return true;
}

} // namespace

bool readAll(const QString& path, QByteArray* out, QString* error)
{
    bool truncated = false;
    return readHead(path, kMaxPreviewFileBytes - 1, out, &truncated, error);
}

bool readHead(const QString& path, qint64 maxBytes, QByteArray* out, bool* truncated, QString* error)
{
    if (!out) {
        if (error)
            *error = tr("Internal error: missing output buffer");
        return false;
    }
    out->clear();
    if (truncated)
        *truncated = false;
    qint64 size = 0;
    const int fd = openRegular(path, &size, error);
    if (fd < 0)
        return false;
    if (size >= kMaxPreviewFileBytes) {
        ::close(fd);
        return fail(error, "File is too large to preview: %1", path);
    }
    const qint64 wanted = std::min(std::max<qint64>(maxBytes, 0), size);
    const bool ok = readInto(fd, path, wanted, out, error);
    ::close(fd);
    if (ok && truncated)
        *truncated = size > wanted;
    return ok;
}

} // namespace preview_file_io
