/*
 * Maps Windows program and library names to file names here and to absolute paths beside the
 * running executable. The folder comes from Qt unless an override is set, and that override is one
 * process-wide value read and written under its mutex.
 */
#include "platform/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace platform {
namespace {

struct FolderOverride {
    QMutex mutex;
    QString folder;
};

FolderOverride& folderOverride()
{
    static FolderOverride value;
    return value;
}

} // namespace

QString platformFileName(const QString& windowsName)
{
    // Both suffixes are four characters long, hence the fixed cut.
    if (windowsName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return windowsName.left(windowsName.size() - 4);
    if (windowsName.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        return QStringLiteral("lib") + windowsName.left(windowsName.size() - 4) + QStringLiteral(".so");
    return windowsName;
}

QString programFolder()
{
    {
        FolderOverride& value = folderOverride();
        QMutexLocker lock(&value.mutex);
        if (!value.folder.isEmpty())
            return value.folder;
    }
    // Reached with the mutex already released by the block above, so the lock covers the override
    // alone.
    return QCoreApplication::applicationDirPath();
}

QString siblingFilePath(const QString& windowsName)
{
    return QDir(programFolder()).absoluteFilePath(platformFileName(windowsName));
}

void setProgramFolderForTesting(const QString& folder)
{
    FolderOverride& value = folderOverride();
    QMutexLocker lock(&value.mutex);
    value.folder = folder;
}

} // namespace platform
