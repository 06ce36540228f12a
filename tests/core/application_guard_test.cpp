#include "core/application_guard.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(ApplicationGuardTest, WorkersReachTheApplicationThreadUnlessItIsTornDown)
{
    std::atomic<bool> ranOnGuiThread {false};
    QThread* gui = QThread::currentThread();
    std::thread worker([&] {
        EXPECT_TRUE(postToApplication([&] { ranOnGuiThread = QThread::currentThread() == gui; }));
    });
    worker.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ranOnGuiThread.load(); }, 2000));

    // A blocking call from a worker returns once the GUI thread has run it.
    bool blockingRan = false;
    bool blockingResult = false;
    std::thread blocking([&] { blockingResult = runOnApplicationThread([&] { blockingRan = true; }); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return blockingRan; }, 2000));
    blocking.join();
    EXPECT_TRUE(blockingResult);

    // On the GUI thread itself it runs at once.
    bool direct = false;
    EXPECT_TRUE(runOnApplicationThread([&] { direct = true; }));
    EXPECT_TRUE(direct);

    // While the application is torn down, posts are dropped.
    bool dropped = true;
    {
        ApplicationTeardown teardown;
        std::thread late([&] {
            EXPECT_FALSE(postToApplication([&] { dropped = false; }));
            EXPECT_FALSE(runOnApplicationThread([&] { dropped = false; }));
        });
        late.join();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(dropped);
}

} // namespace
