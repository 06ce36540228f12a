#pragma once

#include <QString>
#include <QStringList>

namespace glimra_test {

// Every non-empty line a process has logged (this process's or a child's in
// the same sandbox), whole and in order, whatever its category.
QStringList processLogLines(qint64 pid);
// The message part of every line of that category a process has logged, in order.
QStringList logLines(qint64 pid, const QString& category);
// The "GlimraHost" lines.
QStringList hostLogLines(qint64 pid);

} // namespace glimra_test
