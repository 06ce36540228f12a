#pragma once

// Generated input files shared by the benchmark programs.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace bench_files {

// The run's own folder, removed when the program ends.
inline QTemporaryDir& benchDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A file of about `bytes` made of `line` repeated, written once per process.
inline QString repeatedLineFile(const QString& name, qint64 bytes, const QByteArray& line)
{
    const QString path = benchDir().filePath(name);
    if (QFile::exists(path))
        return path;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray block;
    while (block.size() < 1024 * 1024 && block.size() < bytes)
        block += line;
    for (qint64 written = 0; written < bytes; written += block.size())
        file.write(block);
    return path;
}

// Points HOME, the XDG folders, the registry and the temporary folder into
// the run's own folder and makes Qt draw offscreen, before any application
// object exists.
inline void usePrivateHome()
{
    const QString home = benchDir().path();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home + QLatin1Char('/') + QLatin1String(name)));
    qputenv("GLIMRA_REGISTRY_ROOT", QFile::encodeName(home + QStringLiteral("/registry")));
    qputenv("TMPDIR", QFile::encodeName(home));
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace bench_files
