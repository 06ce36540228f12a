/*
 * Runs the real host program as child processes and judges it from outside: by exit code, standard
 * output and error, log lines of its pid, files in the runtime folder and the server window found
 * through the owner's pid. A host is given either this test or a stub process as its owner, which
 * decides whose messages it carries out. Children run alongside the test, so their window, socket
 * or log lines are waited for before anything is sent or checked.
 */
#include "host/host_command.h"
#include "platform/message_window.h"
#include "tests/host/host_test_support.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

using namespace host_test;

namespace {

std::uint32_t ownPid()
{
    return std::uint32_t(QCoreApplication::applicationPid());
}

QStringList serverArguments(std::uint32_t owner)
{
    return {QStringLiteral("--server-owner"), QString::number(owner)};
}

} // namespace

TEST(HostProcess, DuplicateHostExitsAndCrashedHostLeavesAnAbandonedMutex)
{
    ChildProcess first(hostProgram(), serverArguments(ownPid()));
    const std::uint64_t server = waitForServer(ownPid());
    ASSERT_NE(server, 0u);
    // The upper 32 bits of a server handle are the host's pid, so the shift gives the pid back: a
    // host with pid 1234 has a handle of 1234 << 32 plus a low part.
    EXPECT_EQ(server >> 32, std::uint64_t(first.pid())) << "the synthetic server handle";
    EXPECT_TRUE(waitForLog(first.pid(), QStringLiteral("server mutex acquired as primary")));

    QElapsedTimer clock;
    clock.start();
    // Same owner, hence the same mutex: this host finds the first one holding it and must give way
    // with exit code 0, since a duplicate is not an error.
    ChildProcess duplicate(hostProgram(), serverArguments(ownPid()));
    ASSERT_TRUE(duplicate.waitForExit(10000));
    // The bound of 8000 ms covers start and exit together and is tighter than the 10000 ms that
    // waitForExit allows.
    EXPECT_LT(clock.elapsed(), 5000 + 3000);
    EXPECT_EQ(duplicate.exitCode(), 0);
    // The space after %1 ends the number, so a longer handle that merely begins with the same
    // digits does not match.
    EXPECT_FALSE(hostLogLines(duplicate.pid())
                     .filter(QStringLiteral("server mutex already held; exiting duplicate host existingServer{hwnd=%1 ")
                                 .arg(server))
                     .isEmpty());

    // kill() sends SIGKILL, which gives the host no chance to release its mutex. The exit is
    // awaited before the next host starts, as otherwise that one could still find the mutex held.
    first.process.kill();
    ASSERT_TRUE(first.waitForExit());
    ChildProcess next(hostProgram(), serverArguments(ownPid()));
    EXPECT_TRUE(waitForLog(next.pid(), QStringLiteral("server mutex acquired after stale owner waitResult=128")));
    EXPECT_NE(waitForServer(ownPid()), server);
}

TEST(HostProcess, OnlyTheOwnerDrivesTheServerAndItsCloseEndsIt)
{
    // Owned by the stub: this test process is a foreign peer.
    ChildProcess stub(ownerStubProgram(), {});
    // With the stub's pid as owner, the stub is the one peer this server obeys. The handle is
    // looked up under that pid too, not under the test's.
    const auto owner = std::uint32_t(stub.pid());
    ChildProcess host(hostProgram(), serverArguments(owner));
    const std::uint64_t server = waitForServer(owner);
    ASSERT_NE(server, 0u);
    // The optional must hold a value: 0 is an answer from the server, while an empty optional
    // would fail the comparison.
    EXPECT_EQ(platform::sendCopyData(server, std::uint64_t(HostCommand::Close), encodeHostPayload(QStringLiteral("5")),
                                     5000),
              std::optional<std::int64_t>(0));
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("server refused peerPid=%1 ownerPid=%2").arg(ownPid()).arg(owner)));
    // The refusal was awaited first, so the message has been dealt with by now and the missing
    // close line is not merely late.
    EXPECT_TRUE(hostLogLines(host.pid()).filter(QStringLiteral("WM_COPYDATA.close")).isEmpty());

    // The owner's own Close of an unknown preview is carried out (and fails).
    stub.writeLine(QStringLiteral("send %1 474C534C 5").arg(server));
    // A refused Close and one that fails are both answered with 0; the log line checked next is
    // what tells them apart.
    EXPECT_EQ(stub.readLine(), QStringLiteral("0"));
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("WM_COPYDATA.close preview{hwnd=5 role=invalid class=invalid}")));

    ChildProcess own(hostProgram(), serverArguments(ownPid()));
    const std::uint64_t ownServer = waitForServer(ownPid());
    ASSERT_NE(ownServer, 0u);
    // The post does not wait for the host, so its exit is awaited before the code and the vanished
    // window are checked.
    ASSERT_TRUE(platform::postClose(ownServer));
    ASSERT_TRUE(own.waitForExit());
    EXPECT_EQ(own.exitCode(), 0);
    EXPECT_FALSE(platform::isMessageWindow(ownServer));
}

TEST(HostProcess, UnusableRuntimeFolderExitsWithFiveAndSaysWhy)
{
    // A file, a folder that does not exist and one open to others: none is
    // used, the missing one is not created, and standard error names each.
    const QString root = glimra_test::makeTempDir();
    const QString notAFolder = glimra_test::writeFile(root + QStringLiteral("/file"), "x");
    const QString open = root + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    // mkpath leaves the mode to the umask, so 0755 is set explicitly; the expected message quotes
    // that mode.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    const struct {
        QString runtime;
        QString said;
    } cases[] = {
        {notAFolder, QStringLiteral("GlimraHost: The runtime folder %1 is not a folder.").arg(notAFolder)},
        {root + QStringLiteral("/missing/x"),
         QStringLiteral("GlimraHost: The runtime folder %1/missing/x does not exist.").arg(root)},
        {open, QStringLiteral("GlimraHost: The runtime folder %1 is open to other users (mode 0755).").arg(open)},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces the variable for the child alone; the test process keeps its own runtime
        // folder.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), c.runtime);
        ChildProcess host(hostProgram(), serverArguments(ownPid()), environment);
        ASSERT_TRUE(host.waitForExit());
        EXPECT_EQ(host.exitCode(), 5) << c.runtime.toStdString();
        EXPECT_FALSE(hostLogLines(host.pid()).filter(QStringLiteral("failed to register server class")).isEmpty());
        // Standard error can still be read after the exit, because QProcess keeps what the child
        // wrote.
        const QString said = QString::fromLocal8Bit(host.process.readAllStandardError());
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    }
    // Looks at the parent of the missing folder, since creating /missing/x would have had to
    // create /missing as well.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/missing")));
}

// Command lines as scripts meet them: each run ends by itself with its code
// and its line, and a server stopped by a signal leaves nothing behind.
TEST(HostProcess, CommandLinesEndWithTheirCodeAndTheirLine)
{
    const QString root = glimra_test::makeTempDir(QStringLiteral("commands"));
    const QString file = glimra_test::writeFile(root + QStringLiteral("/notes.md"), "# Notes\n");
    // Code 2 stands for a faulty command line, 4 for a parent window that cannot be used. In the
    // fourth case --parent comes last with no value after it, and it is reported as an empty
    // window id.
    const struct {
        QStringList arguments;
        int exitCode;
        QString said;  // on standard error; for --help on standard output
    } cases[] = {
        {{}, 2, QStringLiteral("GlimraHost: give --server-owner <pid>, or --parent <window id> and --file <path>")},
        {{"--parent", "0x7fffff"}, 2, QStringLiteral("--parent: needs --file <path>")},
        {{"--parent", "zz", "--file", file}, 2, QStringLiteral("--parent: not a window id: zz")},
        {{"--file", file, "--parent"}, 2, QStringLiteral("--parent: not a window id: ")},
        {{"--server-owner", "1", "--bogus-option"}, 2, QStringLiteral("unknown option --bogus-option")},
        {{"--help"}, 0, QStringLiteral("usage: GlimraHost --server-owner <pid>")},
        // A window that does not exist: no container.
        {{"--parent", "0x7fffff", "--file", file}, 4, QString()},
    };
    for (const auto& c : cases) {
        // The checks in the loop share their source lines, so the trace adds the arguments to a
        // failure message.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ChildProcess host(hostProgram(), c.arguments);
        // A run that took its arguments as valid and began to serve would not end by itself and
        // would fail here.
        ASSERT_TRUE(host.waitForExit());
        EXPECT_EQ(host.exitCode(), c.exitCode);
        const QString said = QString::fromLocal8Bit(c.exitCode == 0 ? host.process.readAllStandardOutput()
                                                                    : host.process.readAllStandardError());
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    }
}

TEST(HostProcess, ASignalEndsTheServerCleanlyAndAStartTidiesWhatDeadHostsLeft)
{
    // Without XDG_RUNTIME_DIR the private fallback under the run's own
    // temporary folder serves; nothing is written outside home and it.
    const QString root = glimra_test::makeTempDir(QStringLiteral("signal"));
    const QString home = root + QStringLiteral("/home");
    const QString temp = root + QStringLiteral("/tmp");
    QDir().mkpath(home);
    QDir().mkpath(temp);
    // Has to match the folder the host derives from TMPDIR and its user id, or the prepared
    // leftovers would lie where no host looks.
    const QString runtime = temp + QStringLiteral("/Glimra-") + QString::number(::getuid()) + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    // Both levels get mode 0700 explicitly, because mkpath leaves the mode to the umask.
    for (const QString& folder : {runtime, QFileInfo(runtime).path()})
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    // What a killed host of an owner that is gone left behind.
    ChildProcess gone(ownerStubProgram(), {});
    // The pid is noted while the stub runs, then the stub is killed and awaited, which yields the
    // number of a process that really existed and is gone.
    const qint64 goneOwner = gone.pid();
    gone.process.kill();
    ASSERT_TRUE(gone.waitForExit());
    const QString deadLock = runtime + QStringLiteral("/GlimraHostServerMutex-%1.lock").arg(goneOwner);
    glimra_test::writeFile(deadLock, QByteArray::number(goneOwner) + '\n');
    // An empty lock file for the very owner served below: its mere presence must not keep the host
    // from starting.
    const QString orderlyLock = runtime + QStringLiteral("/GlimraHostServerMutex-%1.lock").arg(ownPid());
    glimra_test::writeFile(orderlyLock, QByteArray());
    // The shift binds tighter than the |, so this is the pid in the upper 32 bits and 1 in the
    // lower, as 16 hex digits. Pid 4660 (0x1234) gives mw-0000123400000001.idx.
    const QString deadIndex = runtime + QStringLiteral("/mw-%1.idx").arg(quint64(goneOwner) << 32 | 1, 16, 16, QLatin1Char('0'));
    glimra_test::writeFile(deadIndex, "GlimraHostServer\nGlimraHost Server 1\n" + QByteArray::number(goneOwner) + '\n');

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any of these would lead the host away from the folders under test; without them HOME and
    // TMPDIR decide.
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME",
                                 "XDG_CACHE_HOME", "GLIMRA_REGISTRY_ROOT"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), temp);
    // The leftovers are written once, before the loop, so the second pass starts from the folder
    // that the first host emptied.
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess host(hostProgram(), serverArguments(ownPid()), environment);
        QElapsedTimer clock;
        clock.start();
        // The socket shows that the server is up. QDir counts sockets as system files, so they are
        // not listed without QDir::System.
        while (QDir(runtime).entryList({QStringLiteral("mw-*.sock")}, QDir::System | QDir::Files).isEmpty()
               && clock.elapsed() < 10000)
            QThread::msleep(20);
        ASSERT_FALSE(QDir(runtime).entryList({QStringLiteral("mw-*.sock")}, QDir::System | QDir::Files).isEmpty());
        // Checked without a wait: the tidying must be finished by the time the socket appears.
        EXPECT_FALSE(QFileInfo::exists(deadLock));
        EXPECT_FALSE(QFileInfo::exists(deadIndex));
        ASSERT_EQ(::kill(pid_t(host.pid()), signal), 0);
        ASSERT_TRUE(host.waitForExit());
        // A process that dies of an unhandled signal is reported as CrashExit, so NormalExit with
        // code 0 means the host caught the signal and left in order.
        EXPECT_EQ(host.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(host.exitCode(), 0);
        // Nothing may remain, which covers the host's own socket and also the lock file of the
        // living owner written above.
        EXPECT_EQ(QDir(runtime).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList())
            << "signal " << signal;
    }
    // Ours, and the one Qt itself makes without XDG_RUNTIME_DIR ("runtime-<user>", 0700).
    QStringList made = QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    made.removeAll(QStringLiteral("runtime-") + QString::fromLocal8Bit(qgetenv("USER").isEmpty() ? "root" : qgetenv("USER")));
    EXPECT_EQ(made, QStringList({QStringLiteral("Glimra-") + QString::number(::getuid())}));
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QStringLiteral("home"), QStringLiteral("tmp")}));
}
