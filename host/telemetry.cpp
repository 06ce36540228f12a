/*
 * Decides whether the program's start is reported and, if so, posts one JSON event. The key is
 * resolved first, then the marker file and the per-user switch are tested; the body is built only
 * when these allow it, and building it may create and store the installation id. Environment
 * variables take precedence over the built-in key and endpoint. The post is asynchronous on one
 * shared network manager, so a QCoreApplication must exist before the first send, and its event
 * loop must run for the request to make progress.
 */
#include "host/telemetry.h"

#include "platform/file.h"
#include "platform/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

#ifndef GLIMRA_TELEMETRY_BUILTIN_KEY
// Applies only when the build does not define the macro itself.
#define GLIMRA_TELEMETRY_BUILTIN_KEY ""
#endif
#ifndef GLIMRA_TELEMETRY_BUILTIN_URL
#define GLIMRA_TELEMETRY_BUILTIN_URL ""
#endif

namespace {

constexpr char kFallbackVersion[] = "0.1.905.8";

// The fallback covers a caller that runs before the application's version is set, or never sets
// it.
QString applicationVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QString::fromLatin1(kFallbackVersion) : version;
}

// The target the program was compiled for, fixed at build time; any target other than aarch64
// reports "x64".
QString buildArchitecture()
{
#if defined(__aarch64__)
    return QStringLiteral("arm64");
#else
    return QStringLiteral("x64");
#endif
}

// The value is trimmed before the test, so a variable holding only blanks counts as unset and
// gives the fallback.
QString environmentOr(const char* name, const QString& fallback)
{
    const QString value = QString::fromLocal8Bit(qgetenv(name)).trimmed();
    return value.isEmpty() ? fallback : value;
}

QNetworkAccessManager* networkManager()
{
    // Created on first use and owned by the application object, so it must not be used after that
    // object is destroyed.
    static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

} // namespace

QSettings openTelemetrySettings()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Glimra/Telemetry.conf");
    platform::makePrivateFolder(QFileInfo(path).absolutePath());
    // Owner-only before QSettings first writes it; it keeps existing permissions.
    QFile file(path);
    // Opening for read and write creates the file when it is missing, so there is something to set
    // the permissions on.
    if (file.open(QIODevice::ReadWrite))
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Glimra"),
                     QStringLiteral("Telemetry"));
}

bool hasTelemetryMarker()
{
    return QFileInfo::exists(QDir(platform::programFolder()).filePath(QStringLiteral("telemetry.json")));
}

// A missing entry reads as 0, which leaves telemetry enabled; a stored 1 turns it off.
bool isTelemetryDeveloperDisabled()
{
    QSettings settings = openTelemetrySettings();
    return settings.value(QStringLiteral("DeveloperDisabled"), 0).toInt() != 0;
}

QString telemetryInstallationId()
{
    QSettings settings = openTelemetrySettings();
    const QString stored = settings.value(QStringLiteral("InstallationId")).toString().trimmed();
    if (!stored.isEmpty())
        return stored;
    // Reached only when no id is stored or the stored one is blank. sync() writes the new id out
    // at once, so the next start finds the same one.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    settings.setValue(QStringLiteral("InstallationId"), id);
    settings.sync();
    return id;
}

QByteArray buildStartupEvent(const QString& projectKey)
{
    // "arch" is the processor the program runs on and "build_arch" the compiled target. Their
    // spellings differ: an ordinary 64-bit Intel machine gives "x86_64" for the first and "x64"
    // for the second, so they cannot be compared as text.
    QJsonObject properties {
        {QStringLiteral("$geoip_disable"), true},
        {QStringLiteral("$process_person_profile"), false},
        {QStringLiteral("app_version"), applicationVersion()},
        {QStringLiteral("arch"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("build_arch"), buildArchitecture()},
        {QStringLiteral("channel"), QStringLiteral("installer")},
        {QStringLiteral("locale"), QLocale::system().name()},
        {QStringLiteral("os_version"), QSysInfo::prettyProductName()},
        {QStringLiteral("platform"), QStringLiteral("linux")},
    };
    QJsonObject event {
        {QStringLiteral("api_key"), projectKey},
        {QStringLiteral("distinct_id"), telemetryInstallationId()},
        {QStringLiteral("event"), QStringLiteral("app.started")},
        {QStringLiteral("properties"), properties},
    };
    return QJsonDocument(event).toJson(QJsonDocument::Compact);
}

QString builtInTelemetryKey()
{
    return QString::fromLatin1(GLIMRA_TELEMETRY_BUILTIN_KEY);
}

QString builtInTelemetryUrl()
{
    return QString::fromLatin1(GLIMRA_TELEMETRY_BUILTIN_URL);
}

bool sendStartupTelemetry(const QString& builtInKey, const QString& builtInUrl)
{
    const QString key = environmentOr("GLIMRA_TELEMETRY_KEY", builtInKey);
    // The marker is checked before the store is touched at all.
    if (key.isEmpty() || !hasTelemetryMarker() || isTelemetryDeveloperDisabled())
        return false;
    QNetworkAccessManager* manager = networkManager();
    const QUrl endpoint = QUrl(environmentOr("GLIMRA_TELEMETRY_URL", builtInUrl), QUrl::TolerantMode);
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Glimra/%1").arg(applicationVersion()));
    // The reply deletes itself once it finishes, whether it succeeded or failed. The true returned
    // below means the request was handed over, not that it arrived.
    QNetworkReply* reply = manager->post(request, buildStartupEvent(key));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return true;
}

void sendStartupTelemetry()
{
    sendStartupTelemetry(builtInTelemetryKey(), builtInTelemetryUrl());
}
