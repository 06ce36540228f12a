#include "host/host_command.h"
#include "platform/message_window.h"
#include "tests/host/host_test_support.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    EXPECT_EQ(server >> 32, std::uint64_t(first.pid())) << "the synthetic server handle";
    EXPECT_TRUE(waitForLog(first.pid(), QStringLiteral("server mutex acquired as primary")));

    QElapsedTimer clock;
    clock.start();
    ChildProcess duplicate(hostProgram(), serverArguments(ownPid()));
    ASSERT_TRUE(duplicate.waitForExit(10000));
    EXPECT_LT(clock.elapsed(), 5000 + 3000);
    EXPECT_EQ(duplicate.exitCode(), 0);
    EXPECT_FALSE(hostLogLines(duplicate.pid())
                     .filter(QStringLiteral("server mutex already held; exiting duplicate host existingServer{hwnd=%1 ")
                                 .arg(server))
                     .isEmpty());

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
    const auto owner = std::uint32_t(stub.pid());
    ChildProcess host(hostProgram(), serverArguments(owner));
    const std::uint64_t server = waitForServer(owner);
    ASSERT_NE(server, 0u);
    EXPECT_EQ(platform::sendCopyData(server, std::uint64_t(HostCommand::Close), encodeHostPayload(QStringLiteral("5")),
                                     5000),
              std::optional<std::int64_t>(0));
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("server refused peerPid=%1 ownerPid=%2").arg(ownPid()).arg(owner)));
    EXPECT_TRUE(hostLogLines(host.pid()).filter(QStringLiteral("WM_COPYDATA.close")).isEmpty());

    // The owner's own Close of an unknown preview is carried out (and fails).
    stub.writeLine(QStringLiteral("send %1 474C534C 5").arg(server));
    EXPECT_EQ(stub.readLine(), QStringLiteral("0"));
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("WM_COPYDATA.close preview{hwnd=5 role=invalid class=invalid}")));

    ChildProcess own(hostProgram(), serverArguments(ownPid()));
    const std::uint64_t ownServer = waitForServer(ownPid());
    ASSERT_NE(ownServer, 0u);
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
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), c.runtime);
        ChildProcess host(hostProgram(), serverArguments(ownPid()), environment);
        ASSERT_TRUE(host.waitForExit());
        EXPECT_EQ(host.exitCode(), 5) << c.runtime.toStdString();
        EXPECT_FALSE(hostLogLines(host.pid()).filter(QStringLiteral("failed to register server class")).isEmpty());
        const QString said = QString::fromLocal8Bit(host.process.readAllStandardError());
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/missing")));
}
