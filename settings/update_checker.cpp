/*
 * Runs the two halves of an update over one network manager: fetching the manifest, then
 * downloading an installer, with each outcome reported by a signal. The two reply pointers double
 * as busy flags, and each finished handler clears its own pointer before it processes the reply. A
 * download goes from startInstallerDownload through writeDownloadChunk for arriving data to
 * finishInstallerDownload, which either commits the file or starts again with the next URL. Both
 * halves share one single-shot timer, whose expiry aborts the running reply and so ends in the
 * same finished handler as other failures.
 */
#include "settings/update_checker.h"

#include "platform/file.h"
#include "platform/known_folders.h"
#include "platform/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// One set of limits for the process. It is read again whenever a request starts, so a changed
// value also reaches checkers that already exist.
UpdateChecker::Limits& limits()
{
    static UpdateChecker::Limits value;
    return value;
}

QNetworkRequest updateRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects from http to https are followed, while one from https down to http ends the
    // request with an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Glimra/%1").arg(UpdateChecker::installedVersion()));
    return request;
}

} // namespace

UpdateChecker::UpdateChecker(QObject* parent)
    : QObject(parent)
    , timeoutTimer(new QTimer(this))
{
    qRegisterMetaType<UpdateCheckResult>();
    timeoutTimer->setSingleShot(true);
    timeoutTimer->setInterval(limits().timeoutMs);
    connect(timeoutTimer, &QTimer::timeout, this, &UpdateChecker::onTimeout);
}

UpdateChecker::~UpdateChecker()
{
    // Replies are children of the manager, which goes with this object; an
    // uncommitted save file leaves nothing behind.
    for (QNetworkReply* reply : {checkReply, downloadReply}) {
        if (reply) {
            // abort() emits finished at once. Without the disconnect first, the handlers would run
            // and emit signals from an object that is being destroyed.
            reply->disconnect(this);
            reply->abort();
        }
    }
}

void UpdateChecker::setLimitsForTesting(const Limits& value)
{
    limits() = value;
}

QString UpdateChecker::installedVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("0.1.905.8") : version;
}

QString UpdateChecker::updateUrlFromFile()
{
    QFile file(QDir(platform::programFolder()).filePath(QStringLiteral("update-url.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // A first line longer than the limit is cut there. A file without a newline is used whole, and
    // trimming also removes a carriage return.
    const QByteArray head = file.read(update_limits::kMaxUpdateUrlFileBytes);
    const int end = head.indexOf('\n');
    return QString::fromUtf8(end < 0 ? head : head.left(end)).trimmed();
}

QString UpdateChecker::configuredUpdateUrl()
{
    // A variable holding only white space counts as unset and falls through to the file.
    const QString fromEnvironment = QString::fromLocal8Bit(qgetenv("GLIMRA_UPDATE_URL")).trimmed();
    return fromEnvironment.isEmpty() ? updateUrlFromFile() : fromEnvironment;
}

QString UpdateChecker::downloadFolder()
{
    const QString base = platform::userTempFolder();
    if (base.isEmpty())
        return QString();
    const QString folder = base + QStringLiteral("/update");
    const QByteArray native = QFile::encodeName(folder);
    ::mkdir(native.constData(), 0700);
    // Nobody else may swap the installer between its check and its start.
    struct stat st {};
    // The result of mkdir is not needed, because a folder left from an earlier run is fine and
    // these checks decide. lstat looks at the entry itself, so a symbolic link is refused even
    // when it points to a proper folder.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return QString();
    // An existing folder with mode 0755 has 055 left after the mask and is narrowed to 0700. One
    // that is already 0700 is left alone.
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return QString();
    return folder;
}

void UpdateChecker::checkForUpdates(const QString& language)
{
    // A call during a running check or download is dropped without a signal.
    if (checkReply || downloadReply)
        return;
    const QString text = configuredUpdateUrl();
    if (text.isEmpty()) {
        emit checkFailed(tr("No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable."));
        return;
    }
    QUrl url(text, QUrl::TolerantMode);
    if (!isUsableUpdateUrl(url)) {
        emit checkFailed(tr("Invalid update URL: %1").arg(text));
        return;
    }
    QUrlQuery query(url);
    // A version or platform already present in the configured URL wins, but arch is always
    // replaced by this build's own key.
    if (!query.hasQueryItem(QStringLiteral("version")))
        query.addQueryItem(QStringLiteral("version"), installedVersion());
    if (!query.hasQueryItem(QStringLiteral("platform")))
        query.addQueryItem(QStringLiteral("platform"), updatePlatformKey());
    query.removeAllQueryItems(QStringLiteral("arch"));
    query.addQueryItem(QStringLiteral("arch"), updateArchitectureKey());
    url.setQuery(query);

    manifestTooLarge = false;
    checkReply = networkManager.get(updateRequest(url));
    QNetworkReply* reply = checkReply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (received > update_limits::kMaxManifestBytes || total > update_limits::kMaxManifestBytes) {
            // The flag must be set before abort(), which runs the finished handler before it
            // returns. The total is -1 while the length is unknown, so the received count is
            // tested as well.
            manifestTooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, language] {
        if (checkReply != reply)
            return;
        // Cleared before the result is emitted, so that a slot on checkFinished can call
        // downloadInstaller directly without being turned away as busy.
        checkReply = nullptr;
        timeoutTimer->stop();
        parseManifestReply(reply, language);
        reply->deleteLater();
    });
    // Started once and not renewed by arriving data, so the limit covers the whole check including
    // redirects.
    timeoutTimer->setInterval(limits().timeoutMs);
    timeoutTimer->start();
}

void UpdateChecker::onTimeout()
{
    if (checkReply)
        checkReply->abort();
    if (downloadReply)
        downloadReply->abort();
}

void UpdateChecker::parseManifestReply(QNetworkReply* reply, const QString& language)
{
    // Tested before the reply's error, since the abort leaves a cancellation error there that
    // would hide the real reason.
    if (manifestTooLarge) {
        emit checkFailed(tr("Update check failed: %1").arg(tr("The update information is larger than 1 MiB.")));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit checkFailed(tr("Update check failed: %1").arg(reply->errorString()));
        return;
    }
    // The one extra byte lets the parser's own size test notice a body beyond the limit instead of
    // parsing a cut one.
    const QByteArray body = reply->read(update_limits::kMaxManifestBytes + 1);
    const ManifestParse parse = parseUpdateManifest(body, reply->request().url(), reply->url(), installedVersion(), language);
    if (parse.accepted)
        emit checkFinished(parse.result);
    else
        emit checkFailed(parse.message);
}

void UpdateChecker::downloadInstaller(const UpdateCheckResult& result)
{
    if (checkReply || downloadReply)
        return;
    if (result.installerUrls.isEmpty()) {
        emit downloadFailed(tr("No installer download URL is available."));
        return;
    }
    pendingInstallerUrls = result.installerUrls.mid(0, update_limits::kMaxInstallerUrls);
    // Size and digest belong to the manifest, not to a URL, so every URL tried must deliver the
    // same file.
    expectedSha256 = result.installerSha256;
    expectedSize = result.installerSize;
    startInstallerDownload();
}

void UpdateChecker::startInstallerDownload()
{
    // The list must not be empty here; both callers test that. Taking the entry out is what keeps
    // a URL from being tried twice.
    const QUrl url = pendingInstallerUrls.takeFirst();
    const QString folder = downloadFolder();
    installerPath = QDir(folder.isEmpty() ? QStringLiteral("/nonexistent-glimra-update") : folder)
                        .absoluteFilePath(platform::platformFileName(
                            QStringLiteral("GlimraSetup-%1.exe").arg(QUuid::createUuid().toString(QUuid::WithoutBraces))));
    // Each attempt starts from zero, otherwise bytes and digest of a failed URL would count
    // towards the next one.
    downloadError.clear();
    downloadHash.reset();
    bytesWritten = 0;
    delete downloadFile;
    downloadFile = new QSaveFile(installerPath, this);
    if (!platform::openOwnerOnly(downloadFile)) {
        const QString error = downloadFile->errorString();
        delete downloadFile;
        downloadFile = nullptr;
        // A local file error ends the whole download, and the remaining URLs are not tried.
        pendingInstallerUrls.clear();
        emit downloadFailed(tr("Unable to create download file: %1").arg(error));
        return;
    }
    downloadReply = networkManager.get(updateRequest(url));
    QNetworkReply* reply = downloadReply;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (!writeDownloadChunk(reply))
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &UpdateChecker::downloadProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (downloadReply != reply)
            return;
        downloadReply = nullptr;
        timeoutTimer->stop();
        finishInstallerDownload(reply);
        reply->deleteLater();
    });
    timeoutTimer->setInterval(limits().timeoutMs);
    timeoutTimer->start();
}

bool UpdateChecker::writeDownloadChunk(QNetworkReply* reply)
{
    // The first error sticks: later chunks are refused and cannot overwrite its message.
    if (!downloadFile || !downloadError.isEmpty())
        return false;
    const QByteArray data = reply->readAll();
    if (data.isEmpty())
        return true;
    // Without an announced size the download still stops at a fixed cap.
    const qint64 limit = expectedSize > 0 ? expectedSize : limits().maxUnknownDownloadBytes;
    // Tested before writing, so the file never grows past the limit. With 1000 bytes expected and
    // 900 written, a chunk of 100 passes and one of 150 fails.
    if (limit - bytesWritten < data.size()) {
        downloadError = tr("The installer size does not match the update manifest.");
        return false;
    }
    if (downloadFile->write(data) != data.size()) {
        downloadError = downloadFile->errorString();
        return false;
    }
    downloadHash.addData(data);
    bytesWritten += data.size();
    // Each chunk restarts the timer, so a long download may run on as long as data keeps coming.
    timeoutTimer->start();
    return true;
}

void UpdateChecker::finishInstallerDownload(QNetworkReply* reply)
{
    // Picks up data still buffered in the reply. This can set downloadError and also restarts the
    // timer, hence the second stop below.
    if (downloadError.isEmpty() && reply->error() == QNetworkReply::NoError)
        writeDownloadChunk(reply);
    timeoutTimer->stop();
    // The checker's own error goes first, because aborting for it makes the reply report a mere
    // cancellation.
    QString error = downloadError;
    if (error.isEmpty() && reply->error() != QNetworkReply::NoError)
        error = reply->errorString();
    if (error.isEmpty() && bytesWritten == 0)
        error = tr("The installer download is empty.");
    if (error.isEmpty() && expectedSize > 0 && bytesWritten != expectedSize)
        error = tr("The installer size does not match the update manifest.");
    if (error.isEmpty() && !expectedSha256.isEmpty() && downloadHash.result() != expectedSha256)
        error = tr("The installer SHA-256 digest does not match.");
    // The file appears under its final name only here, after all checks have passed. Deleting an
    // uncommitted save file discards what was written.
    if (error.isEmpty() && !downloadFile->commit())
        error = downloadFile->errorString();
    delete downloadFile;
    downloadFile = nullptr;
    if (!error.isEmpty()) {
        // The error of this attempt is dropped when another URL remains, so a final failure
        // reports the last attempt.
        if (!pendingInstallerUrls.isEmpty()) {
            startInstallerDownload();
            return;
        }
        emit downloadFailed(tr("Failed to download installer: %1").arg(error));
        return;
    }
    pendingInstallerUrls.clear();
    emit downloadFinished(installerPath);
}
