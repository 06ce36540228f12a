#include "tests/support/log_lines.h"

#include "platform/known_folders.h"

#include <QDir>
#include <QFile>

namespace glimra_test {

QStringList logLines(qint64 pid, const QString& category)
{
    // Where the log writer keeps each process's daily files.
    const QString folder = platform::localAppDataFolder() + QStringLiteral("/Glimra/logs");
    const QString prefix = QStringLiteral("glimra-%1-").arg(pid);
    const QString marker = QStringLiteral("] ") + category + QLatin1Char(' ');
    QStringList lines;
    const QStringList files = QDir(folder).entryList({prefix + QStringLiteral("*.log")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const int start = line.indexOf(marker);
            if (start >= 0)
                lines.append(line.mid(start + marker.size()));
        }
    }
    return lines;
}

QStringList hostLogLines(qint64 pid)
{
    return logLines(pid, QStringLiteral("GlimraHost"));
}

} // namespace glimra_test
