#pragma once

#include "settings/update_manifest.h"

#include <QCryptographicHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QSaveFile;
class QTimer;

// The client of the update service: checks the configured manifest and
// downloads the installer it names into the user's private download folder,
// checking size and SHA-256 while it streams. One operation at a time; it
// never starts the installer.
class UpdateChecker : public QObject {
    Q_OBJECT

public:
    explicit UpdateChecker(QObject* parent = nullptr);
    ~UpdateChecker() override;

    void checkForUpdates(const QString& language);
    void downloadInstaller(const UpdateCheckResult& result);

    // GLIMRA_UPDATE_URL, else the first line of update-url.txt beside the program.
    static QString configuredUpdateUrl();
    static QString updateUrlFromFile();
    static QString installedVersion();
    // "update" in the per-user private temporary folder: created 0700, owned
    // by this user and no symbolic link; empty when it cannot be made so.
    static QString downloadFolder();

    // Tests shorten the silence limit and the unknown-size cap.
    struct Limits {
        int timeoutMs = 10000;
        qint64 maxUnknownDownloadBytes = update_limits::kMaxUnknownDownloadBytes;
    };
    static void setLimitsForTesting(const Limits& limits);

signals:
    void checkFinished(UpdateCheckResult result);
    void checkFailed(QString message);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished(QString installerPath);
    void downloadFailed(QString message);

private:
    void onTimeout();
    void parseManifestReply(QNetworkReply* reply, const QString& language);
    void startInstallerDownload();
    bool writeDownloadChunk(QNetworkReply* reply);
    void finishInstallerDownload(QNetworkReply* reply);

    QNetworkAccessManager networkManager;
    QTimer* timeoutTimer = nullptr;
    QNetworkReply* checkReply = nullptr;
    QNetworkReply* downloadReply = nullptr;
    QSaveFile* downloadFile = nullptr;
    QString installerPath;
    QString downloadError;
    QList<QUrl> pendingInstallerUrls;
    QByteArray expectedSha256;
    qint64 expectedSize = -1;
    QCryptographicHash downloadHash {QCryptographicHash::Sha256};
    qint64 bytesWritten = 0;
    bool manifestTooLarge = false;
};

Q_DECLARE_METATYPE(UpdateCheckResult)
