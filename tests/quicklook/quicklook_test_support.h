#pragma once

#include "tests/support/log_lines.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_environment.h"
#include "viewer/quicklook_window.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtTest/QTest>

namespace quicklook_test {

// This process's "GlimraHost" log lines (quick look's category).
inline QStringList ownLogLines()
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid());
}

// Waits until the window is visible and shows the file.
inline bool waitShowing(const quicklook::QuickLookWindow* window, const QString& path)
{
    return QTest::qWaitFor([&] { return window->isVisible() && window->currentPath() == path; }, 5000);
}

} // namespace quicklook_test
