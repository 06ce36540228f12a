#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The Office producers open files, so each input is written to one file of
// this process first.
namespace office_fuzz {

inline QString writeInput(const QByteArray& bytes, const QString& suffix)
{
    // A private folder (0700) under the run's temporary folder (scripts/fuzz
    // gives each run its own), removed when the process ends.
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/glimra-fuzz-XXXXXX"));
    const QString path = folder.path() + QStringLiteral("/input.") + suffix;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

} // namespace office_fuzz
