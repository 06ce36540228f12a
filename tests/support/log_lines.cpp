#include "tests/support/log_lines.h"

#include "platform/known_folders.h"

#include <QDir>
#include <QFile>

namespace glimra_test {

QStringList hostLogLines(qint64 pid)
{
    // Where the log writer keeps each process's daily files.
    const QString folder = platform::localAppDataFolder() + QStringLiteral("/Glimra/logs");
    const QString prefix = QStringLiteral("glimra-%1-").arg(pid);
    QStringList lines;
    const QStringList files = QDir(folder).entryList({prefix + QStringLiteral("*.log")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const int start = line.indexOf(QLatin1String("] GlimraHost "));
            if (start >= 0)
                lines.append(line.mid(start + 13));
        }
    }
    return lines;
}

} // namespace glimra_test
