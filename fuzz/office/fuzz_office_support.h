#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

// The Office producers open files, so each input is written to one file of
// this process first.
namespace office_fuzz {

inline QString writeInput(const QByteArray& bytes, const QString& suffix)
{
    static const QString folder = [] {
        const QString path = QDir::tempPath() + QStringLiteral("/glimra-fuzz-%1").arg(::getpid());
        QDir().mkpath(path);
        return path;
    }();
    const QString path = folder + QStringLiteral("/input.") + suffix;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

} // namespace office_fuzz
