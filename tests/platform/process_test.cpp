/*
 * Checks the process functions against what the kernel itself reports, using real processes: this
 * test program, a detached helper and a forked child. Starting and ending take effect with a
 * delay, so the tests poll with QTest::qWaitFor for up to ten seconds instead of looking once. The
 * helper has to appear in the process list before it is ended, and the forked child has to stay
 * uncollected while it is examined.
 */
#include "platform/process.h"

#include "tests/support/test_environment.h"

#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kHelper = QStringLiteral(GLIMRA_PLATFORM_HELPER);

// The result points into the caller's list, so it is valid just as long as that vector lives
// unchanged. A pid that isn't listed gives null.
const platform::ProcessEntry* findProcess(const std::vector<platform::ProcessEntry>& list, platform::ProcessId pid)
{
    const auto found = std::find_if(list.begin(), list.end(), [pid](const auto& p) { return p.pid == pid; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace

TEST(Process, OwnIdsAreTheKernels)
{
    EXPECT_EQ(platform::processId(), platform::ProcessId(::getpid()));
    // The main thread's id is the process id; every other thread has its own.
    EXPECT_EQ(platform::threadId(), std::int64_t(::getpid()));
    std::int64_t other = 0;
    std::thread([&other] { other = platform::threadId(); }).join();
    EXPECT_GT(other, 0);
    EXPECT_NE(other, platform::threadId());
}

TEST(Process, DetachedProgramGetsItsArgumentsVerbatimIsListedAndEnds)
{
    // A shell would run the touch commands in the last argument and create this file, so its
    // absence at the end shows that the argument stayed plain text.
    const QString marker = glimra_test::makeTempDir() + QStringLiteral("/made-by-a-shell");
    // Shell syntax in an argument is only text: nothing interprets it.
    const QStringList arguments {QStringLiteral("sleep"), QStringLiteral("30"),
                                 QStringLiteral("a b; touch %1 $(touch %1)").arg(marker)};
    platform::ProcessId pid = 0;
    ASSERT_TRUE(platform::startDetached(kHelper, arguments, &pid));
    ASSERT_GT(pid, 0);

    platform::ProcessEntry seen;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<platform::ProcessEntry> list = platform::listProcesses();
            const platform::ProcessEntry* entry = findProcess(list, pid);
            // Until the exec the entry still shows the starting process.
            if (!entry || entry->executableName != QLatin1String("platform_test_helper"))
                return false;
            // Copied, because entry points into a list that ends with this call.
            seen = *entry;
            return true;
        },
        10000));
    EXPECT_EQ(seen.commandLine, QStringList {kHelper} + arguments);
    EXPECT_TRUE(platform::isProcessAlive(pid));

    EXPECT_TRUE(platform::endProcess(pid));
    EXPECT_TRUE(QTest::qWaitFor([pid] { return !platform::isProcessAlive(pid); }, 10000));
    EXPECT_FALSE(QFileInfo::exists(marker));

    const std::vector<platform::ProcessEntry> list = platform::listProcesses();
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; }));
    ASSERT_NE(findProcess(list, platform::processId()), nullptr);
    EXPECT_EQ(findProcess(list, platform::processId())->executableName, QLatin1String("platform_tests"));

    EXPECT_FALSE(platform::startDetached(glimra_test::makeTempDir() + QStringLiteral("/missing"), {}));
}

TEST(Process, ZombiesAndGroupIdsAreNoLiveProcess)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit leaves at once, so the child doesn't carry on with the rest of the tests.
    if (child == 0)
        ::_exit(0);
    // The child has ended but is not collected: it still exists as a zombie.
    EXPECT_TRUE(QTest::qWaitFor([child] { return !platform::isProcessAlive(child); }, 10000));
    // Signal 0 delivers nothing and just asks whether the pid exists. It succeeds for a zombie, so
    // isProcessAlive can't rest on this call alone.
    EXPECT_EQ(::kill(child, 0), 0);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);

    EXPECT_TRUE(platform::isProcessAlive(platform::processId()));
    // 0 and negative ids would signal whole process groups.
    for (platform::ProcessId id : {platform::ProcessId(0), platform::ProcessId(-1), -platform::processId()}) {
        EXPECT_FALSE(platform::isProcessAlive(id)) << id;
        EXPECT_FALSE(platform::endProcess(id)) << id;
    }
}
