/*
 * Chooses the path the preview host reads: the original file, or a private copy when the
 * environment switch is on. copyPreviewSource drives this: it asks previewCopyPath for a new name,
 * which also finds or makes the cache folder and prunes it, then copies the file and records the
 * copy in PreviewState. The record serves reuse by the next call and removal by
 * deletePreviewCopies. If no folder or copy can be had, the original path is used. Pruning by age
 * and number collects copies that were left behind.
 */
#include "handler/preview_cache.h"

#include "core/log.h"
#include "platform/file.h"
#include "platform/known_folders.h"
#include "platform/process.h"
#include "platform/win32_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace preview_cache {
namespace {

constexpr char kSwitchVariable[] = "GLIMRA_COPY_PREVIEW_SOURCE";
constexpr char kCopyPrefix[] = "preview-";

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// A folder of this user's, never a link: made with `mode` when missing; with
// `privateOnly` any group or other bits are taken away.
bool ensureOwnFolder(const QString& path, bool privateOnly)
{
    const QByteArray name = encoded(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // mkdir also accepts a name that was already there, so what stands there is checked now. lstat
    // does not follow links, so a link to a folder fails the folder test.
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // Mode 0755 leaves 055 under the mask and is reset to 0700; 0700 leaves 0 and needs no change.
    if (privateOnly && (info.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return false;
    return true;
}

// The missing folders of path from the home down, each 0700 (a fresh
// account may have no ~/.local/state yet); folders that exist stay as they
// are, and nothing outside the home is made.
bool makeMissingParentsInHome(const QString& path)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    const QString clean = QDir::cleanPath(path);
    // The added slash keeps /home/user2 from passing as a path below /home/user. A path outside
    // the home has to exist already.
    if (home.isEmpty() || home == QLatin1String("/") || !clean.startsWith(home + QLatin1Char('/')))
        return QFileInfo(clean).isDir();
    // For home /home/user and path /home/user/.local/state this makes /home/user/.local, and the
    // mkdir after the loop makes state. Results are ignored here because existing folders fail
    // too; a real obstacle shows in that last call.
    for (int slash = clean.indexOf(QLatin1Char('/'), home.size() + 1); slash > 0;
         slash = clean.indexOf(QLatin1Char('/'), slash + 1))
        ::mkdir(encoded(clean.left(slash)).constData(), 0700);
    return ::mkdir(encoded(clean).constData(), 0700) == 0 || errno == EEXIST;
}

QString cacheFolderPath(const QString& base)
{
    return base.isEmpty() ? QString() : base + QStringLiteral("/Glimra/preview-cache");
}

QString cacheFolderUnder(const QString& base, bool inHome)
{
    if (base.isEmpty() || (inHome && !makeMissingParentsInHome(base)))
        return QString();
    const QString product = base + QStringLiteral("/Glimra");
    const QString folder = cacheFolderPath(base);
    // Only the inner folder must be closed to others; an existing Glimra folder keeps its mode.
    if (!ensureOwnFolder(product, false) || !ensureOwnFolder(folder, true))
        return QString();
    return folder;
}

std::int64_t nanoseconds(const timespec& time)
{
    return std::int64_t(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The last-write time of a regular file of this user's, without following a
// link; false for anything else.
bool ownRegularFile(const QString& path, struct stat* info)
{
    return ::lstat(encoded(path).constData(), info) == 0 && S_ISREG(info->st_mode) && info->st_uid == ::getuid();
}

std::uint64_t tickCount()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u;
}

std::atomic<std::uint64_t>& copySerial()
{
    static std::atomic<std::uint64_t> serial {0};
    return serial;
}

// Copies a regular file into a new file of its own: never over an existing
// name, never through a link. 0 or the Win32 error.
std::uint32_t copyRegularFile(const QString& source, const QString& target)
{
    platform::RegularFile input;
    platform::OpenFailure failure;
    if (!input.open(source, platform::ReadPattern::Sequential, &failure))
        return failure.notRegular ? platform::kErrorNotSupported : platform::win32ErrorFromErrno(failure.error);
    const QByteArray name = encoded(target);
    const int output = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (output < 0)
        return platform::win32ErrorFromErrno(errno);
    std::vector<char> buffer(1 << 16);
    int error = 0;
    for (;;) {
        const std::int64_t got = input.readNext(buffer.data(), std::int64_t(buffer.size()));
        if (got < 0) {
            // EIO stands in when errno is 0, so a failed read cannot end up as the success value
            // 0.
            error = errno ? errno : EIO;
            break;
        }
        if (got == 0)
            break;
        if (!platform::writeFully(output, buffer.data(), got)) {
            error = errno ? errno : EIO;
            break;
        }
    }
    // close can report a write error that came late, so it counts as a failed copy; an earlier
    // error is kept in preference.
    if (::close(output) != 0 && error == 0)
        error = errno;
    // O_EXCL means this call created the target, so removing the partial copy cannot hit another
    // file.
    if (error != 0) {
        ::unlink(name.constData());
        return platform::win32ErrorFromErrno(error);
    }
    return 0;
}

} // namespace

bool copiesEnabled()
{
    // "1" and "true" in any letter case switch copying on; "yes", an empty value or an overlong
    // one leaves it off.
    const QString value = QString::fromLocal8Bit(qgetenv(kSwitchVariable));
    if (value.isEmpty() || value.size() > kMaxSwitchLength)
        return false;
    return value == QLatin1String("1") || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

HRESULT copyPreviewSource(PreviewState& state, QString* out)
{
    if (!out)
        return E_POINTER;
    // Apart from a null out, an empty path is the only failure. A copy that cannot be made still
    // returns S_OK with the original path in *out.
    if (state.filePath.isEmpty())
        return E_FAIL;
    if (!copiesEnabled()) {
        *out = state.filePath;
        return S_OK;
    }
    // A handler copies its file once; a copy replaced by anything but our
    // own regular file is not handed on.
    struct stat info {};
    if (!state.currentPreviewCopy.isEmpty() && ownRegularFile(state.currentPreviewCopy, &info)) {
        *out = state.currentPreviewCopy;
        return S_OK;
    }
    const QString name = previewCopyPath(state.filePath);
    if (name.isEmpty()) {
        host_client::log(QStringLiteral("Preview temp path unavailable; using original path"));
        *out = state.filePath;
        return S_OK;
    }
    TraceSpan span(L"GlimraHandler", L"copyPreviewSource");
    const std::uint32_t error = copyRegularFile(state.filePath, name);
    if (error == 0) {
        state.currentPreviewCopy = name;
        // The list keeps earlier copies as well, so they are still deleted after
        // currentPreviewCopy has moved on to a new one.
        state.previewCopies.append(name);
        *out = name;
        host_client::log(QStringLiteral("Preview source copied to temp path"));
    } else {
        host_client::log(QStringLiteral("CopyFileW failed ") + platform::win32ErrorText(error)
                         + QStringLiteral("; using original path"));
        *out = state.filePath;
    }
    return S_OK;
}

QString previewCacheDirectory()
{
    QString folder = cacheFolderUnder(platform::localAppDataLowFolder(), true);
    // The private temporary folder only when the home has no room for it.
    if (folder.isEmpty())
        folder = cacheFolderUnder(platform::userTempFolder(), false);
    // Pruning runs before the new copy is written, so the folder can briefly hold more than
    // kMaxCopies files.
    if (!folder.isEmpty())
        prunePreviewCache(folder);
    return folder;
}

void pruneExistingPreviewCache()
{
    if (!copiesEnabled())
        return;
    // The temporary fallback is named here rather than through
    // userTempFolder(), which would make it: only a folder that exists is pruned.
    const QString temp = QDir::tempPath() + QStringLiteral("/Glimra-") + QString::number(::getuid());
    for (const QString& base : {platform::localAppDataLowFolder(), temp}) {
        const QString folder = cacheFolderPath(base);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            prunePreviewCache(folder);
    }
}

void prunePreviewCache(const QString& folder)
{
    if (folder.isEmpty())
        return;
    struct Entry {
        QByteArray name;
        std::int64_t writtenNs = 0;
    };
    // Files are examined and deleted relative to this descriptor, so replacing the folder's path
    // meanwhile does not redirect the deletions.
    const int directory = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (directory < 0)
        return;
    // On success the listing owns the descriptor and closedir closes it, so the unlinkat calls
    // have to come before closedir.
    DIR* listing = ::fdopendir(directory);
    if (!listing) {
        ::close(directory);
        return;
    }
    std::vector<Entry> entries;
    while (const dirent* item = ::readdir(listing)) {
        // sizeof counts the terminating zero, so 9 - 1 compares the 8 characters of "preview-".
        if (std::strncmp(item->d_name, kCopyPrefix, sizeof kCopyPrefix - 1) != 0)
            continue;
        struct stat info {};
        // Links, folders and anything else that is not a plain file stay.
        if (::fstatat(directory, item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        entries.push_back({QByteArray(item->d_name), nanoseconds(info.st_mtim)});
    }
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t cutoff = nanoseconds(now) - kMaxCopyAgeSeconds * 1000000000;
    std::vector<Entry> kept;
    for (const Entry& entry : entries) {
        // The test for 0 still matters when the clock stands so near 1970 that the cutoff is
        // negative. The second look at newer files leaves out those another process has removed,
        // so they do not count towards the limit.
        if (entry.writtenNs == 0 || entry.writtenNs < cutoff)
            ::unlinkat(directory, entry.name.constData(), 0);
        else if (struct stat info {}; ::fstatat(directory, entry.name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            kept.push_back(entry);
    }
    if (int(kept.size()) > kMaxCopies) {
        // Newest first, so the entries from index kMaxCopies on are the oldest.
        std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) { return a.writtenNs > b.writtenNs; });
        for (std::size_t i = kMaxCopies; i < kept.size(); ++i)
            ::unlinkat(directory, kept[i].name.constData(), 0);
    }
    ::closedir(listing);
}

QString previewCopyPath(const QString& source)
{
    const QString folder = previewCacheDirectory();
    if (folder.isEmpty())
        return QString();
    // The process id separates processes and the serial separates calls within one millisecond. A
    // .md source may give preview-4321-98765-1.md.
    return folder + QLatin1Char('/') + QLatin1String(kCopyPrefix) + QString::number(platform::processId())
        + QLatin1Char('-') + QString::number(tickCount()) + QLatin1Char('-') + QString::number(++copySerial())
        + pathExtension(source);
}

void deletePreviewCopies(PreviewState& state)
{
    for (const QString& copy : state.previewCopies) {
        if (!copy.isEmpty())
            ::unlink(encoded(copy).constData());
    }
    // With both fields cleared, the next copyPreviewSource makes a new copy. Failed deletions are
    // not retried here and are left to pruning.
    state.previewCopies.clear();
    state.currentPreviewCopy.clear();
}

QString pathExtension(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int separator = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    // "/x/archive.tar.gz" gives ".gz" and "/x/.profile" gives ".profile". "/a.b/readme" gives
    // nothing, because its last dot stands before the last separator.
    return dot >= 0 && dot > separator ? path.mid(dot) : QString();
}

} // namespace preview_cache
