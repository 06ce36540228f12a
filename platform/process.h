#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Processes as the programs see them: their own ids, starting a program
// without waiting for it, asking whether one still runs, listing them and
// ending one. Programs are always started from an argument list, never from
// a shell string, so no file name can change what runs.
namespace platform {

using ProcessId = std::int64_t;

ProcessId processId();
// The kernel's id of the calling thread (what the log writes as tid).
std::int64_t threadId();

// Starts the program with the arguments, detached from this process (it
// outlives it and is never waited for). On success *pid (when given) is the
// new process's id.
bool startDetached(const QString& program, const QStringList& arguments, ProcessId* pid = nullptr,
                   const QString& workingDirectory = QString());

// The process exists and has not ended: a zombie that its parent has not
// collected yet counts as ended. A process of another user counts as alive.
bool isProcessAlive(ProcessId pid);

struct ProcessEntry {
    ProcessId pid = 0;
    // The file name of the program the process runs ("GlimraHost"); the
    // kernel's short name when the program cannot be read (another user's).
    QString executableName;
    // argv as the process was started; empty for kernel threads and where
    // it cannot be read.
    QStringList commandLine;
};

// Every process in /proc at the time of the call, in ascending id order.
std::vector<ProcessEntry> listProcesses();

// Ends the process at once (SIGKILL), as a forced end does elsewhere. False
// when there is no such process or it may not be ended by this user.
bool endProcess(ProcessId pid);

} // namespace platform
