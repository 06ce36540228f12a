#pragma once

#include <QString>
#include <QStringList>

namespace glimra_test {

// The message part of every "GlimraHost" line a process has logged (this
// process's or a child's in the same sandbox), in order.
QStringList hostLogLines(qint64 pid);

} // namespace glimra_test
