#include "platform/known_folders.h"

#include "platform/file.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    return home.isEmpty() ? QString() : QString::fromLocal8Bit(home);
}

QString xdgFolder(const char* variable, const char* homeRelative)
{
    const QByteArray value = qgetenv(variable);
    // XDG says relative values are invalid and must be ignored.
    if (!value.isEmpty() && value.startsWith('/'))
        return QDir::cleanPath(QString::fromLocal8Bit(value));
    const QString home = homeFolder();
    if (home.isEmpty())
        return QString();
    return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(homeRelative));
}

// Creates the folder with mode 0700 and checks that it is ours and private.
QString privateFolder(const QString& path)
{
    if (path.isEmpty() || !makePrivateFolder(path))
        return QString();
    return path;
}

// XDG: the runtime folder is made by the login, owned by the user with mode
// 0700. One that is missing, foreign or open to others is not used, and
// nothing is ever created above it.
bool usableRuntimeBase(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0;
}

} // namespace

QString localAppDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString localAppDataLowFolder()
{
    return xdgFolder("XDG_STATE_HOME", ".local/state");
}

QString userTempFolder()
{
    return privateFolder(QDir::tempPath() + QStringLiteral("/Glimra-") + QString::number(::getuid()));
}

QString runtimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/')) {
        const QString base = QDir::cleanPath(QString::fromLocal8Bit(runtime));
        return usableRuntimeBase(base) ? privateFolder(base + QStringLiteral("/glimra")) : QString();
    }
    const QString temp = userTempFolder();
    return temp.isEmpty() ? QString() : privateFolder(temp + QStringLiteral("/runtime"));
}

} // namespace platform
