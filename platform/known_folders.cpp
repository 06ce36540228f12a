#include "platform/known_folders.h"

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
    if (path.isEmpty())
        return QString();
    QDir().mkpath(path);
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return QString();
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return QString();
    return path;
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
    if (!runtime.isEmpty() && runtime.startsWith('/'))
        return privateFolder(QDir::cleanPath(QString::fromLocal8Bit(runtime)) + QStringLiteral("/glimra"));
    const QString temp = userTempFolder();
    return temp.isEmpty() ? QString() : privateFolder(temp + QStringLiteral("/runtime"));
}

} // namespace platform
