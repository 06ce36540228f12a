/*
 * Reads document bytes in two ways. An instance holds one open file and serves positioned reads
 * within the size recorded at open, while isUnchanged and stillMatches compare that recorded
 * identity with the present one. The static read functions open a file of their own for a single
 * call: readText goes through readAll, and readAll and readHead share readFront. Failures return
 * false, and functions that take an error string fill it with a translated message when the caller
 * passes one.
 */
#include "core/shared_file_reader.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <new>

namespace {

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString openFailureReason(const platform::OpenFailure& failure)
{
    // A folder is not a regular file either, but EISDIR keeps the system's own text.
    if (failure.notRegular && failure.error != EISDIR)
        return SharedFileReader::tr("not a regular file");
    return SharedFileReader::systemErrorMessage(failure.error);
}

bool setError(QString* error, const QString& text)
{
    // The result is false in both cases, so a failing caller can report and return in one
    // statement.
    if (error)
        *error = text;
    return false;
}

// Shared by readAll and readHead: opens, sizes and reads at most `limit`
// bytes (negative: the whole file, refusing files of 2 GiB or more).
bool readFront(const QString& path, std::int64_t limit, QByteArray* out, QString* error)
{
    platform::RegularFile file;
    platform::OpenFailure failure;
    if (!file.open(path, platform::ReadPattern::Sequential, &failure)) {
        return setError(error, SharedFileReader::tr("Unable to open %1: %2")
                                   .arg(fileNameOf(path), openFailureReason(failure)));
    }
    const std::int64_t size = file.identity().size;
    std::int64_t wanted;
    if (limit < 0) {
        // This also keeps int(wanted) below in range: 2147483647 bytes still pass, one more is
        // refused.
        if (size >= SharedFileReader::kMaxWholeFileBytes)
            return setError(error, SharedFileReader::tr("File is too large to preview: %1").arg(fileNameOf(path)));
        wanted = size;
    } else {
        // A limit of 4096 on a 100-byte file asks for 100 bytes, so the buffer is no larger than
        // the file.
        wanted = std::min<std::int64_t>({limit, std::int64_t(INT_MAX), size});
    }
    try {
        out->resize(int(wanted));
    } catch (const std::bad_alloc&) {
        out->clear();
        return setError(error, SharedFileReader::tr("Unable to read %1: %2")
                                   .arg(fileNameOf(path), SharedFileReader::systemErrorMessage(ENOMEM)));
    }
    const std::int64_t got = file.readNext(out->data(), wanted);
    if (got < 0) {
        // Taken before anything else runs, as clear() and the building of the message may
        // overwrite errno.
        const int readCode = errno;
        out->clear();
        return setError(error, SharedFileReader::tr("Unable to read %1: %2")
                                   .arg(fileNameOf(path), SharedFileReader::systemErrorMessage(readCode)));
    }
    // The file may have shrunk since its size was taken.
    if (got < wanted)
        out->truncate(int(got));
    return true;
}

} // namespace

SharedFileReader::~SharedFileReader() = default;

bool SharedFileReader::open(const QString& path, QString* error)
{
    platform::OpenFailure failure;
    if (!file_.open(path, platform::ReadPattern::Random, &failure))
        return setError(error, tr("Unable to open %1: %2").arg(fileNameOf(path), openFailureReason(failure)));
    return true;
}

bool SharedFileReader::readAt(std::uint64_t offset, void* buffer, std::uint64_t length)
{
    const std::uint64_t recorded = std::uint64_t(std::max<std::int64_t>(file_.identity().size, 0));
    // Compares by subtraction because offset + length could wrap around. With 100 bytes recorded,
    // offset 90 and length 20 fail as 20 > 10, while offset 100 with length 0 passes this test.
    if (offset > recorded || length > recorded - offset)
        return false;
    return file_.readAt(offset, buffer, length);
}

bool SharedFileReader::isUnchanged() const
{
    if (!file_.isOpen())
        return false;
    const platform::FileIdentity now = file_.currentIdentity();
    return now.exists && now.sameVersion(file_.identity());
}

bool SharedFileReader::stillMatches(const QString& path) const
{
    if (!file_.identity().exists || !isUnchanged())
        return false;
    // The open file may be unchanged while the path already names another one, so the path's own
    // identity is compared too.
    return platform::regularFileIdentity(path) == file_.identity();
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
    // A negative count must not reach readFront, where it means the whole file. Such a call
    // succeeds with an empty result and does not open the path, so even a missing file gives no
    // error.
    if (maxBytes < 1)
        return true;
    return readFront(path, maxBytes, out, error);
}

bool SharedFileReader::readText(const QString& path, QString* out, QString* error)
{
    if (!out)
        return setError(error, tr("Internal error: missing output text"));
    QByteArray bytes;
    // On failure *out keeps its old text, unlike the buffer of readAll, which is emptied first.
    if (!readAll(path, &bytes, error))
        return false;
    // With the size given, a NUL byte is a character, not the end of the text.
    *out = QString::fromUtf8(bytes.constData(), bytes.size());
    return true;
}

QString SharedFileReader::systemErrorMessage(int code)
{
    const QString message = platform::systemErrorText(code);
    if (message.isEmpty())
        return tr("System error %1").arg(code);
    return message;
}
