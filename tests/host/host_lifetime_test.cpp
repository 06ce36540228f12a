/*
 * Drives the registry's idle exit inside the test process, with the clock, the process table and
 * the quit call replaced by members of a fake. The timeout tests move the fake clock and call
 * onIdleTimeout() themselves, so no real minute has to pass. Results are read from the quit
 * counter, the timer's state and the host log lines written under the test's own pid.
 */
#include "host/hosted_previews.h"
#include "tests/host/host_test_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <set>

namespace {

// A registry on a clock and a process table the test controls.
struct FakeServer {
    std::uint64_t now = 1000000;
    std::set<std::int64_t> alive;
    int quits = 0;
    // The callbacks capture this, so a FakeServer has to stay where it was built. The registry is
    // declared last and is therefore destroyed before the members its callbacks read.
    HostRegistry registry {HostRegistry::Services {[this] { return now; },
                                                   [this](std::int64_t pid) { return alive.count(pid) > 0; },
                                                   [this] { ++quits; }}};
    FakeServer() { registry.startTimers(); }
    // The server start: its owner counts as seen now.
    void start(std::uint32_t owner)
    {
        registry.rememberOwner(owner);
        registry.scheduleIdleExit();
    }
};

QStringList ownLog()
{
    return host_test::hostLogLines(QCoreApplication::applicationPid());
}

} // namespace

TEST(HostLifetime, UnusedServerEndsOnceItsOwnerIsGone)
{
    FakeServer server;
    server.alive = {42};
    server.start(42);
    ASSERT_TRUE(server.registry.idleExitTimer()->isActive()) << "an unused server arms its idle exit at start";
    EXPECT_EQ(server.registry.idleExitTimer()->interval(), 60000);
    EXPECT_FALSE(ownLog().filter(QStringLiteral("idle exit scheduled after last preview closed delayMs=60000")).isEmpty());

    server.now += 60000;
    server.registry.onIdleTimeout();
    EXPECT_EQ(server.quits, 0) << "the owner still runs and was seen a minute ago";
    EXPECT_TRUE(server.registry.idleExitTimer()->isActive());
    EXPECT_FALSE(
        ownLog().filter(QStringLiteral("idle exit postponed because recent owner prevhost is still alive count=1")).isEmpty());

    // The owner was seen 120000 ms ago, still inside the five minutes, so it is the death of pid
    // 42 that lets the server go.
    server.alive.clear();
    server.now += 60000;
    server.registry.onIdleTimeout();
    EXPECT_EQ(server.quits, 1);
    EXPECT_TRUE(server.registry.recentOwners().empty());
    EXPECT_FALSE(ownLog().filter(QStringLiteral("idle exit: no active preview instances")).isEmpty());
}

TEST(HostLifetime, LivingOwnerKeepsTheServerFiveMinutes)
{
    FakeServer server;
    server.alive = {42, 43};
    server.start(42);
    // The limit is inclusive: an age of 300000 ms postpones the exit, 300001 ms no longer does.
    server.now += 300000;
    server.registry.onIdleTimeout();
    EXPECT_EQ(server.quits, 0) << "exactly five minutes still counts as recent";
    server.now += 1;
    server.registry.onIdleTimeout();
    EXPECT_EQ(server.quits, 1) << "a living owner past five minutes no longer holds the server";

    FakeServer ownerless;
    ownerless.start(0);
    ownerless.registry.onIdleTimeout();
    EXPECT_EQ(ownerless.quits, 1) << "pid 0 is never remembered";
}

TEST(HostLifetime, CreateCancelsTheIdleExit)
{
    FakeServer server;
    server.start(42);
    ASSERT_TRUE(server.registry.idleExitTimer()->isActive());
    CreatePreviewRequest request; // no parent, no file: refused, but still a Create
    request.ownerPid = 43;
    // A refused Create returns 0, yet the timer is stopped and pid 43 is remembered: both happen
    // whether or not the arguments are usable.
    EXPECT_EQ(server.registry.createHostedPreview(request), 0u);
    EXPECT_FALSE(server.registry.idleExitTimer()->isActive());
    EXPECT_EQ(server.registry.recentOwners().count(43), 1u);
    const QStringList log = ownLog();
    EXPECT_FALSE(log.filter(QStringLiteral("idle exit canceled by active preview")).isEmpty());
    EXPECT_FALSE(log.filter(QStringLiteral("createHostedPreview invalid args")).isEmpty());
    // No preview has id 5, so both calls must report false.
    EXPECT_FALSE(server.registry.closeHostedPreview(5));
    EXPECT_FALSE(server.registry.setHostedPreviewRect(5, 0, 0, 1, 1));
    EXPECT_FALSE(ownLog()
                     .filter(QStringLiteral("setHostedPreviewRect missing container{hwnd=5 role=invalid class=invalid} mapHit=0"))
                     .isEmpty());
}
