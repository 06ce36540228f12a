#pragma once

#include <QString>
#include <QStringList>

namespace glimra_test {

// The message part of every line of that category a process has logged
// (this process's or a child's in the same sandbox), in order.
QStringList logLines(qint64 pid, const QString& category);
// The "GlimraHost" lines.
QStringList hostLogLines(qint64 pid);

} // namespace glimra_test
