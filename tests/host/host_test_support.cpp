/*
 * Starts and stops the child processes of the host tests and waits for what they do. The waits
 * poll through QTest::qWaitFor, which keeps Qt events running, so a child's exit and output reach
 * its QProcess meanwhile. On a timeout they return false, 0 or whatever has arrived, and the
 * caller has to check.
 */
#include "tests/host/host_test_support.h"

#include "host/host_entry.h"
#include "platform/message_window.h"

#include <QDir>
#include <QFile>
#include <QtTest/QTest>

namespace host_test {

bool waitForLog(qint64 pid, const QString& needle, int timeoutMs)
{
    return QTest::qWaitFor([&] { return !hostLogLines(pid).filter(needle).isEmpty(); }, timeoutMs);
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment)
{
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    process.waitForStarted(10000);
    // Read after the start was awaited, since there is no pid before; a program that fails to
    // start leaves 0 here.
    pid_ = process.processId();
}

ChildProcess::~ChildProcess()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        // Waits for the killed child to end, so that the QProcess is not destroyed while it still
        // runs.
        process.waitForFinished(10000);
    }
}

bool ChildProcess::waitForExit(int timeoutMs)
{
    return QTest::qWaitFor([this] { return process.state() == QProcess::NotRunning; }, timeoutMs);
}

QString ChildProcess::readLine(int timeoutMs)
{
    (void)QTest::qWaitFor([this] { return process.canReadLine() || process.state() == QProcess::NotRunning; },
                          timeoutMs);
    // Also reached after a timeout or the child's exit; with no output the line is empty.
    return QString::fromUtf8(process.readLine()).trimmed();
}

void ChildProcess::writeLine(const QString& line)
{
    process.write(line.toUtf8() + '\n');
    process.waitForBytesWritten(5000);
}

QString hostProgram()
{
    return QStringLiteral(GLIMRA_HOST_PROGRAM);
}

QString ownerStubProgram()
{
    return QStringLiteral(GLIMRA_HOST_OWNER_STUB);
}

std::uint64_t waitForServer(std::uint32_t ownerPid, int timeoutMs)
{
    std::uint64_t server = 0;
    (void)QTest::qWaitFor(
        [&] {
            // Stored outside the lambda, so the last lookup is the result: 0 if no window came in
            // time.
            server = platform::findWindow(QStringLiteral("GlimraHostServer"), hostServerWindowTitle(ownerPid));
            return server != 0;
        },
        timeoutMs);
    return server;
}

} // namespace host_test
