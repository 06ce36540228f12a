#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

// The update manifest (JSON) and what a check makes of it. The parser is a
// pure function of the body, the two URLs, the installed version and the UI
// language, so it can be fuzzed and tested without a network.

struct UpdateCheckResult {
    QString currentVersion;
    QString latestVersion;
    QList<QUrl> installerUrls;
    QString releaseNotes;
    QByteArray installerSha256;  // 32 raw bytes, or empty
    qint64 installerSize = -1;
    bool updateAvailable = false;
    bool manifestOverHttps = false;
};

// Limits against a hostile or broken update service, in one place.
namespace update_limits {
// The manifest body as received.
constexpr qint64 kMaxManifestBytes = 1024 * 1024;
// Installer URLs taken from one manifest (each may be tried once).
constexpr int kMaxInstallerUrls = 8;
// A download whose size the manifest does not give stops here.
constexpr qint64 kMaxUnknownDownloadBytes = qint64(2) * 1024 * 1024 * 1024;
// update-url.txt beside the program.
constexpr qint64 kMaxUpdateUrlFileBytes = 4096;
// The largest size a manifest may announce (2^53 - 1, exact in a double).
constexpr double kMaxInstallerSize = 9007199254740991.0;
} // namespace update_limits

// This build's platform: "linux" and the machine's architecture ("x64" or
// "arm64"); the manifest's per-architecture section is root[platform][arch].
QString updatePlatformKey();
QString updateArchitectureKey();

// Compares the digit runs of both strings as numbers of any length;
// everything else is ignored. -1, 0 or 1.
int compareVersionStrings(const QString& a, const QString& b);
// Dotted non-negative integers and nothing else; a null version otherwise.
QVersionNumber parseStrictVersion(const QString& text);
// Valid, a non-empty host, scheme exactly "https" or "http".
bool isUsableUpdateUrl(const QUrl& url);
QString releaseNotesFromManifest(const QJsonObject& root, const QJsonObject& package, const QString& version,
                                 const QString& language);

struct ManifestParse {
    bool accepted = false;
    QString message;  // the translated failure text when not accepted
    UpdateCheckResult result;
};

// Everything of a manifest check after the reply arrived without a network
// error: body, the requested and the final URL after redirects.
ManifestParse parseUpdateManifest(const QByteArray& body, const QUrl& requestUrl, const QUrl& finalUrl,
                                  const QString& installedVersion, const QString& language);
