#pragma once

#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace quicklook_test {

// This process's "GlimraHost" log lines (quick look's category).
inline QStringList ownLogLines()
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid());
}

} // namespace quicklook_test
