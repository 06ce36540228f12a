#include "platform/process.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

// A command line is read up to this many bytes; the rest of a longer one is
// dropped rather than held (argv can reach megabytes).
constexpr std::int64_t kMaxCommandLineBytes = 256 * 1024;
// /proc/<pid>/stat and comm are short; this is ample for both.
constexpr std::int64_t kMaxStatBytes = 4096;

QByteArray procPath(ProcessId pid, const char* entry)
{
    return "/proc/" + QByteArray::number(qint64(pid)) + '/' + entry;
}

// Reads a /proc file whole (they report no size), up to maxBytes.
QByteArray readProcFile(const QByteArray& path, std::int64_t maxBytes)
{
    QByteArray out;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return out;
    char buffer[4096];
    while (out.size() < maxBytes) {
        const ssize_t got = ::read(fd, buffer, std::size_t(std::min<std::int64_t>(sizeof buffer, maxBytes - out.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        out.append(buffer, int(got));
    }
    ::close(fd);
    return out;
}

// The state letter of /proc/<pid>/stat ('R', 'S', 'Z' ...); 0 when unknown.
// The name field may hold blanks and parentheses, so the state is read after
// the last ')'.
char processState(ProcessId pid)
{
    const QByteArray stat = readProcFile(procPath(pid, "stat"), kMaxStatBytes);
    const int close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return 0;
    return stat.at(close + 2);
}

QString executableNameOf(ProcessId pid)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(procPath(pid, "exe").constData(), target, sizeof target - 1);
    if (length > 0) {
        QByteArray path(target, int(length));
        // A program replaced on disk while it runs.
        static const QByteArray deleted = " (deleted)";
        if (path.endsWith(deleted))
            path.chop(deleted.size());
        const int slash = path.lastIndexOf('/');
        return QFile::decodeName(path.mid(slash + 1));
    }
    return QFile::decodeName(readProcFile(procPath(pid, "comm"), kMaxStatBytes).trimmed());
}

QStringList commandLineOf(ProcessId pid)
{
    QStringList arguments;
    const QByteArray raw = readProcFile(procPath(pid, "cmdline"), kMaxCommandLineBytes);
    int start = 0;
    while (start < raw.size()) {
        int end = raw.indexOf('\0', start);
        if (end < 0)
            end = raw.size();
        arguments.append(QFile::decodeName(raw.mid(start, end - start)));
        start = end + 1;
    }
    return arguments;
}

} // namespace

ProcessId processId()
{
    return ProcessId(::getpid());
}

std::int64_t threadId()
{
    return std::int64_t(::syscall(SYS_gettid));
}

bool startDetached(const QString& program, const QStringList& arguments, ProcessId* pid,
                   const QString& workingDirectory)
{
    qint64 started = 0;
    if (program.isEmpty() || !QProcess::startDetached(program, arguments, workingDirectory, &started))
        return false;
    if (pid)
        *pid = ProcessId(started);
    return true;
}

bool isProcessAlive(ProcessId pid)
{
    // 0 and negative ids name process groups, never one process.
    if (pid <= 0 || pid > ProcessId(INT_MAX))
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const char state = processState(pid);
    return state != 'Z' && state != 'X';
}

std::vector<ProcessEntry> listProcesses()
{
    std::vector<ProcessEntry> entries;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return entries;
    while (const dirent* entry = ::readdir(proc)) {
        bool numeric = false;
        const ProcessId pid = QByteArray(entry->d_name).toLongLong(&numeric);
        if (!numeric || pid <= 0)
            continue;
        ProcessEntry process;
        process.pid = pid;
        process.executableName = executableNameOf(pid);
        process.commandLine = commandLineOf(pid);
        // Gone between the listing and the reads.
        if (process.executableName.isEmpty() && process.commandLine.isEmpty() && !isProcessAlive(pid))
            continue;
        entries.push_back(std::move(process));
    }
    ::closedir(proc);
    std::sort(entries.begin(), entries.end(),
              [](const ProcessEntry& a, const ProcessEntry& b) { return a.pid < b.pid; });
    return entries;
}

bool endProcess(ProcessId pid)
{
    if (pid <= 0 || pid > ProcessId(INT_MAX))
        return false;
    return ::kill(pid_t(pid), SIGKILL) == 0;
}

} // namespace platform
