/*
 * Finds a process's log files on disk by its id and narrows their lines in steps, first by
 * process, then by category. Nothing is cached, so each call reads the files again and picks up
 * lines written since the last.
 */
#include "tests/support/log_lines.h"

#include "platform/known_folders.h"

#include <QDir>
#include <QFile>

namespace glimra_test {

QStringList processLogLines(qint64 pid)
{
    // Where the log writer keeps each process's daily files.
    const QString folder = platform::localAppDataFolder() + QStringLiteral("/Glimra/logs");
    const QString pattern = QStringLiteral("glimra-%1-*.log").arg(pid);
    QStringList lines;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return lines;
}

QStringList logLines(qint64 pid, const QString& category)
{
    const QString marker = QStringLiteral("] ") + category + QLatin1Char(' ');
    QStringList lines;
    for (const QString& line : processLogLines(pid)) {
        const int start = line.indexOf(marker);
        // Lines without the marker are dropped. For category "GlimraHost", a line "[x] GlimraHost
        // ready" gives "ready".
        if (start >= 0)
            lines.append(line.mid(start + marker.size()));
    }
    return lines;
}

QStringList hostLogLines(qint64 pid)
{
    return logLines(pid, QStringLiteral("GlimraHost"));
}

} // namespace glimra_test
