#pragma once

#include "tests/support/log_lines.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace host_test {

using glimra_test::hostLogLines;
// Waits (generously) until a line of that process contains the text.
bool waitForLog(qint64 pid, const QString& needle, int timeoutMs = 10000);

// A GlimraHost (or stub) child; ended by its pid when the object goes.
class ChildProcess {
public:
    ChildProcess(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~ChildProcess();
    // Kept after the process ended (QProcess forgets it then).
    qint64 pid() const { return pid_; }
    bool waitForExit(int timeoutMs = 10000);
    int exitCode() const { return process.exitCode(); }
    // One line of standard output (for the stub).
    QString readLine(int timeoutMs = 10000);
    void writeLine(const QString& line);
    QProcess process;

private:
    qint64 pid_ = 0;
};

QString hostProgram();
QString ownerStubProgram();
// The server window of an owner, waited for; 0 when it did not come.
std::uint64_t waitForServer(std::uint32_t ownerPid, int timeoutMs = 10000);

} // namespace host_test
