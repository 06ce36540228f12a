#pragma once

// Generated input files shared by the benchmark programs.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <cstring>

namespace bench_files {

// The run's own folder, removed when the program ends.
inline QTemporaryDir& benchDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Points HOME, the XDG folders and the runtime folder into the run's own
// folder, so programs the benchmark starts touch none of the user's files.
inline void usePrivateFolders()
{
    const QString root = benchDir().path();
    for (const char* name :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, folder.toLocal8Bit());
    }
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

// A picture of the given size with a colour gradient, as PNG: enough
// detail that it does not compress to nothing.
inline QByteArray gradientPng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Resident kilobytes of this process: "VmRSS:" now or "VmHWM:" (the peak).
inline long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key)) + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Points HOME, the XDG folders, the registry and the temporary folder into
// the run's own folder and makes Qt draw offscreen, before any application
// object exists.
inline void usePrivateHome()
{
    usePrivateFolders();
    const QString home = benchDir().path();
    qputenv("GLIMRA_REGISTRY_ROOT", QFile::encodeName(home + QStringLiteral("/registry")));
    qputenv("TMPDIR", QFile::encodeName(home));
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The environment of a viewer process the benchmark starts: this process's,
// with HOME, the XDG folders and the registry in `home`, drawing offscreen.
inline QProcessEnvironment viewerEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    environment.insert(QStringLiteral("GLIMRA_REGISTRY_ROOT"), home + QStringLiteral("/registry"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

} // namespace bench_files
