#include "platform/known_folders.h"

#include "platform/file.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>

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

// What keeps a folder from being a private folder of this user; empty when
// nothing does.
QString privateFolderProblem(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT)
            return QCoreApplication::translate("RuntimeFolder", "The runtime folder %1 does not exist.").arg(path);
        return QCoreApplication::translate("RuntimeFolder", "The runtime folder %1 cannot be read: %2.")
            .arg(path, systemErrorText(errno));
    }
    if (!S_ISDIR(st.st_mode))
        return QCoreApplication::translate("RuntimeFolder", "The runtime folder %1 is not a folder.").arg(path);
    if (st.st_uid != ::getuid())
        return QCoreApplication::translate("RuntimeFolder", "The runtime folder %1 does not belong to this user.")
            .arg(path);
    if ((st.st_mode & 077) != 0)
        return QCoreApplication::translate("RuntimeFolder", "The runtime folder %1 is open to other users (mode %2).")
            .arg(path, QString::number(st.st_mode & 0777, 8).rightJustified(4, QLatin1Char('0')));
    return QString();
}

QString runtimeBase()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/'))
        return QDir::cleanPath(QString::fromLocal8Bit(runtime));
    return QString();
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
    const QString base = runtimeBase();
    if (!base.isEmpty())
        return usableRuntimeBase(base) ? privateFolder(base + QStringLiteral("/glimra")) : QString();
    const QString temp = userTempFolder();
    return temp.isEmpty() ? QString() : privateFolder(temp + QStringLiteral("/runtime"));
}

QString runtimeFolderProblem()
{
    if (!runtimeFolder().isEmpty())
        return QString();
    // The login's folder first: nothing of ours is made while it is unusable.
    QString base = runtimeBase();
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/Glimra-") + QString::number(::getuid());
    const QString problem = privateFolderProblem(base);
    if (!problem.isEmpty())
        return problem;
    const QString own = base + (runtimeBase().isEmpty() ? QStringLiteral("/runtime") : QStringLiteral("/glimra"));
    const QString ownProblem = privateFolderProblem(own);
    return !ownProblem.isEmpty() ? ownProblem
                                 : QCoreApplication::translate("RuntimeFolder", "The runtime folder %1 cannot be used.")
                                       .arg(own);
}

} // namespace platform
