/*
 * Maps errno values to Win32 codes, and Win32 codes to text, by scanning one shared table from the
 * top. Several errno values share a code, so the way back may end at another errno: EROFS becomes
 * 5, and the text for 5 is looked up from EACCES first.
 */
#include "platform/win32_error.h"

#include "platform/file.h"

#include <cerrno>

namespace platform {
namespace {

struct ErrorPair {
    int errnoValue;
    std::uint32_t win32;
};

// First match wins in both directions, so each Win32 code's text comes from
// its most typical errno.
constexpr ErrorPair kErrors[] = {
    {ENOENT, kErrorFileNotFound},
    {ENOTDIR, kErrorPathNotFound},
    {EMFILE, kErrorTooManyOpenFiles},
    {ENFILE, kErrorTooManyOpenFiles},
    {EACCES, kErrorAccessDenied},
    {EPERM, kErrorAccessDenied},
    {EROFS, kErrorAccessDenied},
    {ENOMEM, kErrorNotEnoughMemory},
    {EIO, kErrorWriteFault},
    {EEXIST, kErrorFileExists},
    {EINVAL, kErrorInvalidParameter},
    {ENOSPC, kErrorDiskFull},
    {EDQUOT, kErrorDiskFull},
    {EILSEQ, kErrorInvalidName},
    {ENOEXEC, kErrorBadExeFormat},
    {ENAMETOOLONG, kErrorFilenameTooLong},
    {EISDIR, kErrorDirectory},
    {ELOOP, kErrorCantResolveFilename},
    {EOPNOTSUPP, kErrorNotSupported},
    {ENXIO, kErrorNotSupported},
};

} // namespace

std::uint32_t win32ErrorFromErrno(int error)
{
    if (error == 0)
        return 0;
    for (const ErrorPair& pair : kErrors) {
        if (pair.errnoValue == error)
            return pair.win32;
    }
    return kErrorGenFailure;
}

QString win32ErrorText(std::uint32_t code)
{
    // An empty system text does not end the scan, since a later row with the same code may have
    // one. Codes without a row, such as 31, end as "error=31".
    for (const ErrorPair& pair : kErrors) {
        if (pair.win32 == code) {
            const QString text = systemErrorText(pair.errnoValue);
            if (!text.isEmpty())
                return text;
        }
    }
    return QStringLiteral("error=") + QString::number(code);
}

} // namespace platform
